#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Pointer.h"

namespace Platform {

class Node;
class Scene;
struct RawPointer;

// Turns raw pointers into relay events: hit test (the topmost active image that
// catches pointers, respecting masks and alpha groups), the drag threshold, and
// delivery to the nearest listening relay from the hit node upwards. On release
// the order is pointer up, click, end drag. Each pointer keeps its own targets;
// a second pointer never takes a target another pointer holds.
class PointerRouter {
public:
    // pixels a pointer moves before a press becomes a drag
    static constexpr float kDragThresholdPixels = 5.0f;

    void Route(const RawPointer& pointer, const std::vector<const Scene*>& scenesBottomToTop);
    // The topmost node under a screen point that catches pointers.
    static Node* HitTest(Vec2 screen, const std::vector<const Scene*>& scenesBottomToTop);
    static Node* NearestListener(Node* hit, PointerKind kind);
    size_t ActivePointers() const { return m_pointers.size(); }

private:
    struct Press {
        int pointerId;
        PointerEvent ev;
        Ref<Node> pressTarget;
        Ref<Node> clickTarget;
        Ref<Node> dragTarget;
        bool dragging = false;
    };
    Press* Find(int pointerId);
    bool HeldByOther(const Node* target, int pointerId) const;
    static void Send(const Ref<Node>& target, PointerKind kind, const PointerEvent& ev);

    std::vector<Press> m_pointers;
};

}  // namespace Platform
