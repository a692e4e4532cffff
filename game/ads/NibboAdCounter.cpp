/*
 * Passes matching events on to NibboSystem, which InitComponent looks up; an inactive component
 * ignores them after the base class has seen them.
 */
#include "game/ads/NibboAdCounter.h"

#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "game/NibboSystem.h"

namespace Pavrel::Game {

void NibboAdCounter::InitComponent(Core::ISceneStarter& sceneStarter,
                                   Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (auto* engine = sceneStarter.Engine()) m_system = engine->GetSystem<NibboSystem>();
}

bool NibboAdCounter::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const Pretend::BaseReceiverEv& record : m_incrementEvs) {
        // The first match ends the search, so one event counts once even if several records match.
        if (!record.Matches(ev, scope, false)) continue;
        if (m_system) m_system->IncrementAdCounter();
        return true;
    }
    return false;
}

}  // namespace Pavrel::Game
