#pragma once
#include "platform/input/Pointer.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "ui/GestureListeners.h"

namespace Platform {
class Node;
}

namespace Pavrel::UI {

// Turns the pointer events that the engine delivers to one node into taps, swipes
// and presses for lists of listeners. A drag becomes a swipe once the pointer is
// more than 20 screen pixels from where it began; the click of its release is then
// dropped (the engine delivers pointer up, click, end drag, in that order). A plain
// object: its owner ticks it for presses. Handlers on one node share its relay.
class CGestureHandler {
public:
    // screen pixels a drag must go from its start before it counts as a swipe
    static constexpr float m_swipDistanceTreshold = 20.0f;

    // Uses the node's pointer relay, adding one when it has none.
    explicit CGestureHandler(Platform::Node& node);
    // Takes this handler's steps off the relay, so that it never calls a freed handler.
    ~CGestureHandler();
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    // Each subscribes its steps once, however often it is called.
    void SetTappable();
    // begin drag, drag, end drag
    void SetDraggable();
    // pointer up, pointer down
    void SetPressable();
    // The press tick; dt in seconds, once per frame.
    void UpdateHandler(float dt);

    bool IsSwiping() const { return m_isSwiping; }
    bool IsDown() const { return m_onDown; }

    OnTap OnTapListeners;
    OnStartSwipe OnStartSwipeListeners;
    OnSwiping OnSwipingListeners;
    OnEndSwipe OnEndSwipeListeners;
    OnStartPress OnStartPressListeners;
    OnPressing OnPressingListeners;
    OnEndPress OnEndPressListeners;

private:
    void Subscribe(Platform::PointerKind kind, const void* key,
                   void (CGestureHandler::*step)(const Platform::PointerEvent&));
    void TapStep(const Platform::PointerEvent& ev);
    void BeginDragStep(const Platform::PointerEvent& ev);
    void DragStep(const Platform::PointerEvent& ev);
    void EndDragStep(const Platform::PointerEvent& ev);
    void PressStep(const Platform::PointerEvent& ev);
    void ReleaseStep(const Platform::PointerEvent& ev);

    // the node whose pointer relay feeds this handler
    Platform::Ref<Platform::Node> m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    // seconds accumulated while the pointer is down
    float m_pressTime = 0.0f;
    // where the current drag began, screen pixels; (0, 0) without a drag
    Platform::Vec2 m_beginSwipePos{};
};

}  // namespace Pavrel::UI
