#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace RateGameSystem {
class RateGameManager;
}

namespace Pavrel::Pretend {

// Asks the rate prompt to show itself on the first matching record.
class PtdShowRateGame : public PtdComponentActive {
public:
    // Also finds the RateGameManager (none when the game has none: the records then do nothing).
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<BaseReceiverEv> m_shouldShowRateGame;
    // only once the rate counter has reached its threshold
    bool m_isCheckCounter = false;
    PLATFORM_FIELDS_BASE(PtdShowRateGame, PtdComponentActive, m_shouldShowRateGame, m_isCheckCounter)

private:
    RateGameSystem::RateGameManager* m_system = nullptr;
};

}  // namespace Pavrel::Pretend
