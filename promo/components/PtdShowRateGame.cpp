/*
 * Turns a matching event into a request to the rate manager, found once in InitComponent.
 * OnReceiveEvent returns true for a match, whether or not a manager was there to ask.
 */
#include "promo/components/PtdShowRateGame.h"

#include "core/PavrelEngine.h"
#include "pretend/events/EventMatch.h"
#include "promo/rate/RateGameManager.h"

namespace Pavrel::Pretend {

void PtdShowRateGame::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::PavrelEngine* engine = Core::PavrelEngine::Instance();
    m_system = engine ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
}

bool PtdShowRateGame::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base class gets the event before IsActive is read, so a switch it makes counts for this
    // same event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!FirstMatching(m_shouldShowRateGame, ev, scope)) return false;
    if (m_system) m_system->Show(m_isCheckCounter);
    return true;
}

}  // namespace Pavrel::Pretend
