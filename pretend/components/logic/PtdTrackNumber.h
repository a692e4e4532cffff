#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/components/logic/PtdTrackerBase.h"
#include "pretend/events/TrackerEv.h"

namespace Pavrel::Pretend {

// Fires when a recorded count has reached a threshold: at every tracking when
// repeatable, otherwise once in the life of the saved game (remembered in
// "processed_rec"). A missing or non-integer count never fires.
class PtdTrackNumber : public PtdTrackerBase {
public:
    void Track() override;

    std::vector<TrackNumberEv> m_trackEvs;
    PLATFORM_FIELDS_BASE(PtdTrackNumber, PtdTrackerBase, m_trackEvs)
};

}  // namespace Pavrel::Pretend
