/*
 * Passes matching events on to the rate manager as counts. The result of OnReceiveEvent tells that
 * a record matched, even when there is no manager to count it.
 */
#include "promo/components/PtdRateGameCounter.h"

#include "core/PavrelEngine.h"
#include "pretend/events/EventMatch.h"
#include "promo/rate/RateGameManager.h"

namespace Pavrel::Pretend {

void PtdRateGameCounter::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::PavrelEngine* engine = Core::PavrelEngine::Instance();
    m_system = engine ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
}

bool PtdRateGameCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!FirstMatching(m_onAddCount, ev, scope)) return false;
    if (!m_system) return true;
    // Counting comes before the check, so the event that brings the count to the threshold already
    // sends m_onExceedMaxEv.
    m_system->AddCount();
    if (m_system->IsExceedCounter()) BroadcastEvent(m_onExceedMaxEv);
    return true;
}

}  // namespace Pavrel::Pretend
