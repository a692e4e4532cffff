#include "ui/CGestureHandler.h"

#include "platform/scene/Node.h"
#include "util/EventTriggerExt.h"

namespace Pavrel::UI {

// A step's subscription key is the address of the listener list it feeds: one
// key per step and handler, so a repeated Set... call replaces its own entry.

CGestureHandler::CGestureHandler(Platform::Node& node) : m_eventTrigger(&node) {
    if (!node.relay) node.relay.emplace();
}

CGestureHandler::~CGestureHandler() {
    Platform::Node* node = m_eventTrigger.Get();
    if (!node || !node->relay) return;
    for (const void* key :
         {static_cast<const void*>(&OnTapListeners), static_cast<const void*>(&OnStartSwipeListeners),
          static_cast<const void*>(&OnSwipingListeners), static_cast<const void*>(&OnEndSwipeListeners),
          static_cast<const void*>(&OnStartPressListeners), static_cast<const void*>(&OnEndPressListeners)})
        node->relay->Remove(key);
}

void CGestureHandler::Subscribe(Platform::PointerKind kind, const void* key,
                                void (CGestureHandler::*step)(const Platform::PointerEvent&)) {
    Platform::Node* node = m_eventTrigger.Get();
    if (!node) return;
    if (!node->relay) node->relay.emplace();
    EventTriggerExt::AddEventTriggerListener(
        *node->relay, kind, key,
        [this, step](Platform::PointerKind, const Platform::PointerEvent& ev) { (this->*step)(ev); });
}

void CGestureHandler::SetTappable() {
    Subscribe(Platform::PointerKind::Click, &OnTapListeners, &CGestureHandler::TapStep);
}

void CGestureHandler::SetDraggable() {
    Subscribe(Platform::PointerKind::BeginDrag, &OnStartSwipeListeners, &CGestureHandler::BeginDragStep);
    Subscribe(Platform::PointerKind::Drag, &OnSwipingListeners, &CGestureHandler::DragStep);
    Subscribe(Platform::PointerKind::EndDrag, &OnEndSwipeListeners, &CGestureHandler::EndDragStep);
}

void CGestureHandler::SetPressable() {
    Subscribe(Platform::PointerKind::Up, &OnEndPressListeners, &CGestureHandler::ReleaseStep);
    Subscribe(Platform::PointerKind::Down, &OnStartPressListeners, &CGestureHandler::PressStep);
}

void CGestureHandler::TapStep(const Platform::PointerEvent& ev) {
    if (m_isSwiping) return;
    OnTapListeners.Invoke(ev.position);
}

// The start is kept even without start-swipe listeners: the swipe threshold is
// measured from it, and measured from (0, 0) every drag would count as a swipe.
void CGestureHandler::BeginDragStep(const Platform::PointerEvent& ev) {
    m_beginSwipePos = ev.position;
    if (OnStartSwipeListeners.Empty()) return;
    OnStartSwipeListeners.Invoke(SwipeEventData(ev.delta, ev.position));
}

void CGestureHandler::DragStep(const Platform::PointerEvent& ev) {
    if (OnSwipingListeners.Empty()) return;
    // Inside the circle nothing is forwarded, also on the way back; the swipe stays a swipe.
    if ((ev.position - m_beginSwipePos).Length() <= m_swipDistanceTreshold) return;
    m_isSwiping = true;
    OnSwipingListeners.Invoke(SwipeEventData(ev.delta, ev.position));
}

void CGestureHandler::EndDragStep(const Platform::PointerEvent& ev) {
    if (!OnEndSwipeListeners.Empty()) OnEndSwipeListeners.Invoke(SwipeEventData(ev.delta, ev.position));
    m_isSwiping = false;
    m_beginSwipePos = {};
}

void CGestureHandler::PressStep(const Platform::PointerEvent& ev) {
    m_onDown = true;
    OnStartPressListeners.Invoke(ev.position);
}

void CGestureHandler::ReleaseStep(const Platform::PointerEvent&) {
    m_onDown = false;
    if (OnEndPressListeners.Empty()) return;
    OnEndPressListeners.Invoke(m_pressTime);
    m_pressTime = 0.0f;
}

void CGestureHandler::UpdateHandler(float dt) {
    if (!m_onDown) return;
    m_pressTime += dt;
    OnPressingListeners.Invoke(dt);
}

}  // namespace Pavrel::UI
