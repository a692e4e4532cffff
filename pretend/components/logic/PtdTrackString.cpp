/*
 * Reads each record listed in m_trackEvs as text and broadcasts that text as an event id, or the
 * record's not-found event instead. Without a persister a tracking pass sends nothing.
 */
#include "pretend/components/logic/PtdTrackString.h"

#include <string>

#include "pretend/components/logic/GameRecords.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdTrackString::Track() {
    PtdPersister* persister = Persister();
    if (!persister) return;
    for (const TrackerEv& track : m_trackEvs) {
        std::string value;
        if (GameRecords::Record(*persister, track.m_isTemporary)->TryGetString(track.m_recordId, value))
            BroadcastEvent(BaseSenderEv(std::string(), value));
        else
            BroadcastEvent(track.m_onNotFoundEv);
    }
}

bool PtdTrackString::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base's result is dropped, so an event that matches both lists tracks twice within this
    // one call.
    PtdTrackerBase::OnReceiveEvent(ev, scope);
    if (!IsActive() || !FirstMatching(m_trackTriggerEv, ev, scope)) return false;
    Track();
    return true;
}

}  // namespace Pavrel::Pretend
