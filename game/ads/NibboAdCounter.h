#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Game {

class NibboSystem;

// Counts a step towards the next interstitial advert when one of its events arrives.
class NibboAdCounter : public Pretend::PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;

    std::vector<Pretend::BaseReceiverEv> m_incrementEvs;
    PLATFORM_FIELDS_BASE(NibboAdCounter, Pretend::PtdComponentActive, m_incrementEvs)

private:
    NibboSystem* m_system = nullptr;
};

}  // namespace Pavrel::Game
