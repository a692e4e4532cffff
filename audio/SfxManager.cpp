/*
 * Serves sound requests by clip name, with a voice's node as the sign of use: inactive means free.
 * A request activates the first free voice and hands it the clip; UpdateAudio then drives it until
 * it resets itself, which deactivates the node again. Clips load in InitAudioManager, so earlier
 * requests find no name and are dropped.
 */
#include "audio/SfxManager.h"

#include "platform/audio/AudioClips.h"
#include "platform/scene/Node.h"

namespace Pavrel::Audio {

void SfxManager::InitAudioManager() {
    // the first clip of a name wins
    for (Platform::AudioClipPtr& clip : Platform::AudioClips::LoadFolder(m_path))
        m_audioClips.emplace(clip->name, std::move(clip));
    // PlaySound takes an active node as busy, so voices authored active are freed here.
    for (const auto& voice : m_sources)
        if (voice) voice->GetNode().SetActive(false);
}

void SfxManager::UpdateAudio(float dt) {
    for (const auto& voice : m_sources)
        if (voice) voice->UpdateSound(dt);
}

void SfxManager::SetVolume(float volume) {
    m_volume = volume;
    for (const auto& voice : m_sources)
        if (voice && !IsMusic(voice->GetAudioName())) voice->SetVolume(m_volume);
}

void SfxManager::SetBGMVolume(float volume) {
    m_BGMVolume = volume;
    for (const auto& voice : m_sources)
        if (voice && IsMusic(voice->GetAudioName())) voice->SetVolume(m_BGMVolume);
}

void SfxManager::SetBGMName(std::string menuBGM, std::string gameBGM) {
    m_menuBGM = std::move(menuBGM);
    m_gameBGM = std::move(gameBGM);
}

void SfxManager::PlaySound(const std::string& audioClipName, int32_t loopCount, float delay, bool isFade,
                           AudioAction onStopCallback) {
    const auto clip = m_audioClips.find(audioClipName);
    if (clip == m_audioClips.end()) return;
    for (const auto& voice : m_sources) {
        if (!voice || voice->GetNode().ActiveSelf()) continue;
        // Activation claims the voice at once, even during its start delay, so a second request in
        // the same frame takes another.
        voice->GetNode().SetActive(true);
        voice->PlaySound(clip->second, loopCount, isFade, delay, kFadeSpeed, std::move(onStopCallback));
        return;
    }
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    if (sfxData.m_sfxName.empty()) return;
    // Tested before uniqueness, which would return early just when the sound is playing.
    if (sfxData.m_shouldStop) {
        StopAudioByName(sfxData.m_sfxName, false, 1.0f);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(sfxData.m_sfxName)) return;
    // The voice counts each start, the first included: 2 repetitions become 3 plays. Negatives map
    // to -1 because -1 + 1 would give 0, which means finished.
    const int32_t plays = sfxData.m_loopCount < 0 ? -1 : sfxData.m_loopCount + 1;
    PlaySound(sfxData.m_sfxName, plays, sfxData.m_delay, sfxData.m_isFadeOnPlay, nullptr);
}

void SfxManager::PlaySound(const std::vector<SfxData>& sfxData) {
    for (const SfxData& sfx : sfxData) PlaySound(sfx);
}

void SfxManager::StopAudioByName(const std::string& audioClipName, bool isFade, float delay) {
    // a voice still waiting out its start delay already holds the clip, and is stopped too
    for (const auto& voice : m_sources) {
        if (!voice || voice->GetAudioName() != audioClipName) continue;
        if (!isFade) {
            voice->ResetSound();
            continue;
        }
        // The callback runs on a later tick, so it holds its own reference and checks it again.
        voice->StopFadeSound(delay, [voice] {
            if (voice) voice->ResetSound();
        });
    }
}

bool SfxManager::IsSoundPlaying(const std::string& audioClipName) const {
    for (const auto& voice : m_sources)
        if (voice && voice->IsPlaying() && voice->GetAudioName() == audioClipName) return true;
    return false;
}

// Stop callbacks still waiting are dropped, not run.
void SfxManager::StopAllAudio() {
    for (const auto& voice : m_sources)
        if (voice) voice->ResetSound();
}

}  // namespace Pavrel::Audio
