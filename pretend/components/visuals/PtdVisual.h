#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/ReceiverEvents.h"

namespace Pavrel::Pretend {

// Plays or stops named tweens of its object in answer to events. At most one
// per node.
class PtdVisual : public PtdComponentActive {
public:
    // The first matching record plays or stops its tweens.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<VisualEv> m_visualEvs;
    PLATFORM_FIELDS_BASE(PtdVisual, PtdComponentActive, m_visualEvs)

private:
    // Stop entries stop at once and send the done event each; the ids to play
    // that are not already playing start as one group, whose completion sends it.
    void PlayTween(const VisualEv& record);
};

}  // namespace Pavrel::Pretend
