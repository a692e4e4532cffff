#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/components/logic/PtdTrackerBase.h"
#include "pretend/events/TrackerEv.h"

namespace Pavrel::Pretend {

// Sends the recorded text as an event id (with an empty sender id), or the
// not-found event when nothing is recorded under the id.
class PtdTrackString : public PtdTrackerBase {
public:
    void Track() override;
    // The base tracker's step first; then the trigger events track (again).
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<TrackerEv> m_trackEvs;
    std::vector<BaseReceiverEv> m_trackTriggerEv;
    PLATFORM_FIELDS_BASE(PtdTrackString, PtdTrackerBase, m_trackEvs, m_trackTriggerEv)
};

}  // namespace Pavrel::Pretend
