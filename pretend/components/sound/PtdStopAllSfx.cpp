/*
 * Stops sound-effect voices by comparing clip names when its event matches. The manager and the
 * game system are fetched once at initialisation and may be null; the current music name is asked
 * for anew at each stop, so a change of track is respected.
 */
#include "pretend/components/sound/PtdStopAllSfx.h"

#include <algorithm>

#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "core/PtdSystem.h"
#include "pretend/components/sound/SfxManagerLookup.h"

namespace Pavrel::Pretend {

void PtdStopAllSfx::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
    Core::PavrelEngine* engine = sceneStarter.Engine();
    m_ptdSystem = engine ? engine->GetSystem<PtdSystem>() : nullptr;
}

bool PtdStopAllSfx::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!m_onStopAllSfx.Matches(ev, scope, false)) return false;
    StopAllSound();
    return true;
}

void PtdStopAllSfx::StopAllSound() {
    if (!m_sfxManager) return;
    const std::string music = m_ptdSystem ? m_ptdSystem->GetCurrentBGM() : std::string();
    for (const Platform::Ref<Audio::CSound>& voice : m_sfxManager->m_sources) {
        if (!voice) continue;
        const std::string& name = voice->GetAudioName();
        // The comparison is by name, so every voice holding the music's clip is spared, not just
        // one.
        if (name == music) continue;
        // The list counts only while the flag is set: with "rain" listed, a "rain" voice plays on
        // and a "Rain" voice stops.
        if (m_isFiltered &&
            std::find(m_filteredSounds.begin(), m_filteredSounds.end(), name) != m_filteredSounds.end())
            continue;
        voice->StopSoundImmediate();
    }
}

}  // namespace Pavrel::Pretend
