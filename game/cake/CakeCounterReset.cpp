/*
 * Resets the second-cake count in the persister, found once in InitComponent, when the configured
 * event arrives.
 */
#include "game/cake/CakeCounterReset.h"

#include "game/cake/FrilettePersister.h"
#include "game/cake/FrilettePersisterLookup.h"

namespace Pavrel::Game {

void CakeCounterReset::InitComponent(Core::ISceneStarter& sceneStarter,
                                     Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindFrilettePersister(sceneStarter);
}

bool CakeCounterReset::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // An inactive component or a failed persister lookup leaves the count as it is.
    if (IsActive() && m_persister && m_onCleanData.Matches(ev, scope, false)) m_persister->ResetCake2Count();
    return false;
}

}  // namespace Pavrel::Game
