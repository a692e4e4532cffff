/*
 * Finds the persister at init and runs the subclass's Track when a track event matches; the game
 * start calls Track directly, without the active check made here.
 */
#include "pretend/components/logic/PtdTrackerBase.h"

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "pretend/components/logic/GameRecords.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdTrackerBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = GameRecords::FindPersister(sceneStarter);
    if (!m_persister)
        Platform::Log::Error("tracker " + GetNode().Path() + " finds no PtdPersister: nothing is tracked");
}

bool PtdTrackerBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !FirstMatching(m_shouldTrackEvs, ev, scope)) return false;
    // A missing persister does not stop this call, so each Track has to test Persister() for null
    // itself.
    Track();
    return true;
}

}  // namespace Pavrel::Pretend
