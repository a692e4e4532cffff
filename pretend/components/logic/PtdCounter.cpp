/*
 * Keeps a running integer that events change, and sends events about the result. OnReceiveEvent
 * tries the delta records first and the maximum records only when no delta matches, so one event
 * never does both. A delta goes through Count, which resets if asked, adds, then sends the exceed,
 * zero and counted events in that order.
 */
#include "pretend/components/logic/PtdCounter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdCounter::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (m_maxCounter < 0) {
        AuthoredFault(*this, "m_maxCounter", "a maximum below zero; the counter sends no exceed event");
        // Otherwise a count of 0 would already meet a maximum of -1.
        m_hasMaxEv = false;
    }
    for (size_t i = 0; i < m_maxEvs.size(); ++i)
        if (m_maxEvs[i].m_max < 0)
            AuthoredFault(*this, "m_maxEvs[" + std::to_string(i) + "].m_max",
                          "a maximum below zero; the record leaves the maximum as it is");
}

bool PtdCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (const CounterDeltaEv* delta = FirstMatching(m_deltaEvs, ev, scope)) {
        Count(*delta);
        return true;
    }
    if (const CounterMaxEv* max = FirstMatching(m_maxEvs, ev, scope)) {
        // The present value is not compared with the new maximum here; the next delta does that.
        if (max->m_max >= 0) m_maxCounter = max->m_max;
        return true;
    }
    return false;
}

void PtdCounter::Count(const CounterDeltaEv& delta) {
    // The delta still applies after the reset: from 7, a delta of 2 gives 2.
    if (delta.m_resetFirst) m_cur = 0;
    // no bounds of its own, but it stops at the ends of int32 instead of wrapping round
    m_cur = int32_t(std::clamp<int64_t>(int64_t(m_cur) + delta.m_delta, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
    // Sent at every count that ends at or above the maximum, not just on crossing it: with a
    // maximum of 3, the values 3, 4 and 5 each send it.
    if (m_hasMaxEv && m_cur >= m_maxCounter) BroadcastEvent(m_onExceedMaxEv);
    if (m_hasReachZeroEv && m_cur == 0) BroadcastEvent(m_onReachZeroEv);
    if (m_hasCountEv)
        BroadcastEvent(
            BaseSenderEv(m_onCountedEv.m_senderId, m_onCountedEv.m_eventId + std::to_string(m_cur)));
}

}  // namespace Pavrel::Pretend
