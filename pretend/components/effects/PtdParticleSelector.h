#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/components/effects/PtdParticleController.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Pretend {

// Starts the first idle controller of its list on each of its events, so that
// repeated triggers use several controllers in turn; with every one busy,
// nothing starts.
class PtdParticleSelector : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnParticleControllerDone() {}

    std::vector<Platform::Ref<PtdParticleController>> m_particleControllers;
    std::vector<BaseReceiverEv> m_selectParticleControllerEvs;
    PLATFORM_FIELDS_BASE(PtdParticleSelector, PtdComponentActive, m_particleControllers,
                         m_selectParticleControllerEvs)
};

}  // namespace Pavrel::Pretend
