/*
 * Ties one object's swipes to its tray for as long as the object keeps the parent it had at
 * construction. UpdateCell compares the parents on each call and adds or removes the tray's
 * callbacks to match, so an object put back under its first parent scrolls the tray again.
 */
#include "pretend/components/tray/ScrollableCell.h"

#include "pretend/components/tray/PtdScrollable.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {

ScrollableCell::ScrollableCell(PtdScrollable& container, PtdObject& ptdObject)
    : m_container(&container), m_object(&ptdObject), m_parent(ptdObject.Parent()) {
    // The handler has to be set up before it is used on the next line and in AddListeners.
    ptdObject.InitGestureHandler();
    ptdObject.Gestures()->SetDraggable();
    AddListeners();
}

void ScrollableCell::UpdateCell() {
    PtdObject* object = m_object.Get();
    if (!object) return;
    if (object->Parent() != m_parent.Get())
        RemoveListeners();
    else
        AddListeners();
}

// The tray is the key of its three callbacks in each object's lists.
void ScrollableCell::AddListeners() {
    PtdObject* object = m_object.Get();
    // The flag makes repeated calls harmless: UpdateCell calls this on every update, and the
    // callbacks are added just once.
    if (m_isListenerAdded || !object || !object->Gestures()) return;
    m_isListenerAdded = true;
    UI::CGestureHandler& gestures = *object->Gestures();
    PtdScrollable* tray = m_container;
    gestures.OnStartSwipeListeners.Add(tray,
                                       [tray](const UI::SwipeEventData& ev) { tray->OnBeginScroll(ev); });
    gestures.OnSwipingListeners.Add(tray, [tray](const UI::SwipeEventData& ev) { tray->OnScroll(ev); });
    gestures.OnEndSwipeListeners.Add(tray, [tray](const UI::SwipeEventData& ev) { tray->OnEndScroll(ev); });
}

void ScrollableCell::RemoveListeners() {
    if (!m_isListenerAdded) return;
    // Cleared before the object is looked up, so the state is right even when the object no longer
    // exists.
    m_isListenerAdded = false;
    PtdObject* object = m_object.Get();
    if (!object || !object->Gestures()) return;
    UI::CGestureHandler& gestures = *object->Gestures();
    // Removal goes by key, and a drag component registers under its own pointer, so its callbacks
    // stay in the list.
    gestures.OnStartSwipeListeners.Remove(m_container);
    gestures.OnSwipingListeners.Remove(m_container);
    gestures.OnEndSwipeListeners.Remove(m_container);
}

}  // namespace Pavrel::Pretend
