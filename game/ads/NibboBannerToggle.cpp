/*
 * Turns the start-up setting and matching events into ShowBanner calls on NibboSystem, which
 * InitComponent looks up.
 */
#include "game/ads/NibboBannerToggle.h"

#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "game/NibboSystem.h"

namespace Pavrel::Game {

void NibboBannerToggle::InitComponent(Core::ISceneStarter& sceneStarter,
                                      Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (auto* engine = sceneStarter.Engine()) m_system = engine->GetSystem<NibboSystem>();
    // This has to follow the lookup, as m_system is null before it.
    if (m_shouldToggleOnInit && m_system) m_system->ShowBanner(m_flag);
}

bool NibboBannerToggle::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BannerToggleEv& record : m_toggleEvs) {
        // The first matching record decides, so when a show and a hide record match the same
        // event, the earlier one wins.
        if (!record.Matches(ev, scope, false)) continue;
        if (m_system) m_system->ShowBanner(record.m_flag);
        return true;
    }
    return false;
}

}  // namespace Pavrel::Game
