/*
 * Adds a rub check to each swipe step: once the base class has moved the object, its rect is
 * tested against the target's, and an overlap plays the target's tween and raises the counter. The
 * playing tween also spaces the rubs, so a long overlap counts once per run of the tween. At
 * m_maxCount the counting stops, until the reset event sets the counter back to zero.
 */
#include "pretend/components/touch/PtdDragStay.h"

#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

bool PtdDragStay::CheckAuthoring() {
    if (!m_target) {
        AuthoredFault(*this, "m_target", "no object to rub");
        return false;
    }
    // The tween is looked up before any swipe listener is added, since PtdDraggable calls this
    // check first and gives up dragging on false.
    if (m_target->Tweener().GetExistingTweens(m_onCollidingTweenId).empty()) {
        AuthoredFault(*this, "m_onCollidingTweenId",
                      "the target has no tween \"" + m_onCollidingTweenId + "\" to play on a rub");
        return false;
    }
    return true;
}

bool PtdDragStay::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_hasResetCounterEv || !m_onResetCounterEv.Matches(ev, scope, false)) return false;
    m_counter = 0;
    return true;
}

void PtdDragStay::OnSwiping(const UI::SwipeEventData& ev) {
    PtdDraggable::OnSwiping(ev);
    PtdObject* owner = Owner();
    PtdObject* target = m_target.Get();
    // With m_maxCount at 0 this returns at once, so no rub is counted.
    if (!owner || !target || m_counter >= m_maxCount) return;
    if (!RectExt::Intersects(RectExtensions::RectAgainstRoot(owner->RootTransform()),
                             RectExtensions::RectAgainstRoot(target->RootTransform())) ||
        target->Tweener().IsTweenPlaying(m_onCollidingTweenId))
        return;
    target->Tweener().PlayExistingTween({std::string_view(m_onCollidingTweenId)});
    ++m_counter;
    if (m_hasCounterEv) BroadcastEvent(m_onIncrementedEv);
    // For the event id "rub", the third counted rub sends "rub3".
    if (m_hasCounterWithNumberEv)
        BroadcastEvent(BaseSenderEv(m_onIncrementedWithNumberEv.m_senderId,
                                    m_onIncrementedWithNumberEv.m_eventId + std::to_string(m_counter)));
    if (m_hasExceedMaxEv && m_counter >= m_maxCount) BroadcastEvent(m_onExceedMaxEv);
}

}  // namespace Pavrel::Pretend
