#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/input/Pointer.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"

namespace Platform {

class Node;
class Scene;
struct RawPointer;

// Turns raw pointers into relay events: hit test (the topmost active image that
// catches pointers, respecting masks and alpha groups), the drag threshold, and
// delivery of each kind to the nearest relay listening for it from the hit node
// upwards, chosen when the pointer goes down. On release the order is pointer
// up, click (when released over the node that took the press), end drag. Each
// pointer keeps its own targets; a second pointer never takes a target another
// pointer holds. The pointer up and the end drag of a press reach its node even
// when the node was switched off meanwhile.
class PointerRouter {
public:
    // pixels a pointer moves before a press becomes a drag
    static constexpr float kDragThresholdPixels = 5.0f;

    using Scenes = std::span<const Scene* const>;

    void Route(const RawPointer& pointer, Scenes scenesBottomToTop);
    // A press outside the screen (on the bars around a letterboxed game) starts
    // nothing; a zero size (the default) bounds nothing.
    void SetScreen(Vec2 size) { m_screen = size; }
    // The topmost node under a screen point that catches pointers.
    static Node* HitTest(Vec2 screen, Scenes scenesBottomToTop);
    static Node* NearestListener(Node* hit, PointerKind kind);
    size_t ActivePointers() const { return m_pointers.size(); }

private:
    struct Press {
        int pointerId;
        PointerEvent ev;
        // by PointerKind
        std::array<Ref<Node>, 6> targets;
        bool dragging = false;

        const Ref<Node>& Target(PointerKind kind) const { return targets[size_t(kind)]; }
    };
    Press* Find(int pointerId);
    bool HeldByOther(const Node* target, int pointerId) const;
    // Ends a press: pointer up, click when `clickAllowed`, end drag.
    void Release(Press done, Vec2 position, bool clickAllowed, Scenes scenes);
    // Only to an active node unless evenInactive.
    static void Send(const Press& press, PointerKind kind, bool evenInactive = false);

    std::vector<Press> m_pointers;
    Vec2 m_screen{};
};

}  // namespace Platform
