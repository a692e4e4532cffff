#include "pretend/components/logic/PtdTrackNumber.h"

#include "pretend/components/logic/GameRecords.h"

namespace Pavrel::Pretend {

void PtdTrackNumber::Track() {
    PtdPersister* persister = Persister();
    if (!persister) return;
    for (const TrackNumberEv& track : m_trackEvs) {
        int32_t value = 0;
        if (!GameRecords::Record(*persister, track.m_isTemporary)->TryGetInt(track.m_recordId, value) ||
            value < track.m_threshold)
            continue;
        if (track.m_isRepeatable) {
            BroadcastEvent(track.m_onDoneEv);
            continue;
        }
        SaveObjectData& processed = *persister->GetProcessedRecord();
        int32_t done = 0;
        if (processed.TryGetInt(track.m_recordId, done)) continue;
        // replaces a value that is not an integer (an older or damaged file), so
        // that the threshold is remembered instead of firing at every tracking
        processed.InsertPair(KVData(track.m_recordId, value));
        BroadcastEvent(track.m_onDoneEv);
    }
}

}  // namespace Pavrel::Pretend
