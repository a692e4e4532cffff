/*
 * Turns a matching event into one call to the sound-effect manager, which is looked up at
 * initialisation.
 */
#include "pretend/components/sound/PtdAudio.h"

#include "audio/SfxManager.h"
#include "pretend/components/sound/SfxManagerLookup.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdAudio::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
}

bool PtdAudio::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base step runs before the active check, so it sees the event even while this component
    // is switched off and returns false.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const AudioEv* record = FirstMatching(m_audioEvs, ev, scope);
    if (!record) return false;
    // without sound the event is still handled
    if (m_sfxManager) m_sfxManager->PlaySound(record->m_sfxs);
    return true;
}

}  // namespace Pavrel::Pretend
