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

// Counts the first matching record towards the rate prompt; once the count has reached the prompt's
// threshold, every counted event also sends m_onExceedMaxEv.
class PtdRateGameCounter : public PtdComponentActive {
public:
    // Also finds the RateGameManager (none when the game has none: the records then do nothing).
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    std::vector<BaseReceiverEv> m_onAddCount;
    BaseSenderEv m_onExceedMaxEv;
    PLATFORM_FIELDS_BASE(PtdRateGameCounter, PtdComponentActive, m_onAddCount, m_onExceedMaxEv)

private:
    RateGameSystem::RateGameManager* m_system = nullptr;
};

}  // namespace Pavrel::Pretend
