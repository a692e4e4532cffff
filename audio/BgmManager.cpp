#include "audio/BgmManager.h"

#include "platform/audio/AudioClips.h"
#include "platform/scene/Node.h"
#include "platform/support/Log.h"

namespace Pavrel::Audio {

void BgmManager::InitAudioManager() {
    for (Platform::AudioClipPtr& clip : Platform::AudioClips::LoadFolder(m_path)) {
        const std::string name = clip->name;
        if (!m_audioClips.emplace(name, std::move(clip)).second)
            Platform::Log::Error("music folder \"" + m_path + "\" holds two clips named \"" + name +
                                 "\"; the first is kept");
    }
}

float BgmManager::Volume() const { return m_sourceSound ? m_sourceSound->Volume() : 0.0f; }

void BgmManager::SetVolume(float volume) {
    if (m_sourceSound) m_sourceSound->SetVolume(volume);
}

void BgmManager::OnChangeScene(int level) {
    if (level < 0 || level >= int(m_bgms.size()) || level == m_bgmIndex) return;
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    const auto& playlist = m_bgms[size_t(level)].m_bgmLevels;
    if (playlist.empty() || !m_sourceSound) return;
    // The voice is taken into use here as on every later entry, so the first
    // entry sounds even after Stop() or when the voice was authored inactive.
    m_sourceSound->GetNode().SetActive(true);
    Play(playlist.front());
}

void BgmManager::UpdateAudio(float dt) {
    if (m_bgmIndex < 0 || m_bgmIndex >= int(m_bgms.size()) || !m_sourceSound) return;
    CSound& voice = *m_sourceSound;
    if (voice.GetNode().ActiveSelf() || m_isMute) {
        voice.UpdateSound(dt);
        return;
    }
    // the last entry has ended and freed the voice: on to the next one
    const auto& playlist = m_bgms[size_t(m_bgmIndex)].m_bgmLevels;
    if (playlist.empty()) return;
    m_bgmCount = (m_bgmCount + 1) % int32_t(playlist.size());
    voice.GetNode().SetActive(true);
    Play(playlist[size_t(m_bgmCount)]);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    if (!m_sourceSound || !m_audioClips.contains(bgmData.m_name)) return;
    CSound& voice = *m_sourceSound;
    if (voice.IsPlaying() && voice.Volume() > 0.0f) {
        // a second Play during this fade replaces the callback: the latest entry wins
        Platform::Ref<BgmManager> self(this);
        voice.StopFadeSound(kFadeSpeed, [self, bgmData] {
            if (self) self->StartEntry(bgmData);
        });
        return;
    }
    StartEntry(bgmData);
}

void BgmManager::StartEntry(const BgmLevelData& entry) {
    const auto clip = m_audioClips.find(entry.m_name);
    if (clip == m_audioClips.end() || !m_sourceSound) return;
    CSound& voice = *m_sourceSound;
    // An entry without a fade-in plays at the voice's full volume, also when it
    // follows a fade-out that left the source silent.
    if (!entry.m_isFadeOnStart) voice.SetVolume(voice.MaxVolume());
    voice.PlaySound(clip->second, entry.m_loopCount, entry.m_isFadeOnStart, entry.m_fadeSpeed, kFadeSpeed,
                    nullptr);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (m_sourceSound) m_sourceSound->FadeSound(fadeType, fadeSpeed);
}

void BgmManager::Stop() {
    m_isMute = true;
    if (m_sourceSound) m_sourceSound->ResetSound();
}

}  // namespace Pavrel::Audio
