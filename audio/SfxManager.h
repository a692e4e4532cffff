#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioAction.h"
#include "audio/CSound.h"
#include "audio/IAudioManager.h"
#include "audio/SfxData.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// Plays named clips on a fixed pool of voices; the one manager other parts
// call. Two volumes: one for sound effects, one for the two clips that count as
// music. A request it cannot serve (unknown name, every voice busy) is dropped.
class SfxManager : public Platform::Behaviour, public IAudioManager {
public:
    // volume units per second of a fading sound effect: 0 to 1 in two seconds
    static constexpr float kFadeSpeed = 0.5f;

    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override;
    float BGMVolume() const { return m_BGMVolume; }
    void SetBGMVolume(float volume);
    void SetBGMName(std::string menuBGM, std::string gameBGM);

    // `loopCount` plays (1 = once, -1 = endless) after `delay` seconds; `isFade`
    // fades each play in.
    void PlaySound(const std::string& audioClipName, int32_t loopCount, float delay, bool isFade,
                   AudioAction onStopCallback = nullptr);
    void PlaySound(const SfxData& sfxData);
    void PlaySound(const std::vector<SfxData>& sfxData);
    // With `isFade`, `delay` is the fade-out speed.
    void StopAudioByName(const std::string& audioClipName, bool isFade, float delay);
    bool IsSoundPlaying(const std::string& audioClipName) const;
    void StopAllAudio();

    void InitAudioManager() override;
    void OnChangeScene(int) override {}
    void UpdateAudio(float dt) override;

    // the voice pool, in authored order
    std::vector<Platform::Ref<CSound>> m_sources;
    // sound folder under content/sounds whose clips are loaded ("" for all)
    std::string m_path;
    float m_volume = 1.0f;
    float m_BGMVolume = 1.0f;
    // the two clip names that count as music
    std::string m_menuBGM;
    std::string m_gameBGM;
    PLATFORM_FIELDS(SfxManager, m_sources, m_path, m_volume, m_BGMVolume, m_menuBGM, m_gameBGM)

private:
    bool IsMusic(const std::string& name) const { return name == m_gameBGM || name == m_menuBGM; }

    std::unordered_map<std::string, Platform::AudioClipPtr> m_audioClips;
};

}  // namespace Pavrel::Audio
