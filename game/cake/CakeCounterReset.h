#pragma once
#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Pavrel::Game {

class FrilettePersister;

// Sends the second-cake sequence back to its first scene when its event arrives.
class CakeCounterReset : public Pretend::PtdComponentActive {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, Pretend::IGameController& gameController) override;
    // Never handled.
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override;

    Pretend::BaseReceiverEv m_onCleanData;
    PLATFORM_FIELDS_BASE(CakeCounterReset, Pretend::PtdComponentActive, m_onCleanData)

private:
    FrilettePersister* m_persister = nullptr;
};

}  // namespace Pavrel::Game
