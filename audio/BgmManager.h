#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioFadeType.h"
#include "audio/BgmLevelsData.h"
#include "audio/CSound.h"
#include "audio/IAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// Plays a playlist of music entries on one voice, chosen by the loaded scene's
// build index; the list goes round until another scene brings its own.
class BgmManager : public Platform::Behaviour, public IAudioManager {
public:
    // volume units per second of the fade out of the old entry and the fade in of a new one
    static constexpr float kFadeSpeed = 1.0f;

    // The voice's current volume.
    float Volume() const override;
    void SetVolume(float volume) override;

    void Play(const BgmLevelData& bgmData);
    void Fade(AudioFadeType fadeType, float fadeSpeed);
    // Silences the voice; the playlist waits until the next scene change.
    void Stop();

    void InitAudioManager() override;
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    int32_t BgmIndex() const { return m_bgmIndex; }
    int32_t BgmCount() const { return m_bgmCount; }

    Platform::Ref<CSound> m_sourceSound;
    // playlists by scene build index
    std::vector<BgmLevelsData> m_bgms;
    // sound folder under content/sounds whose clips are loaded ("" for all)
    std::string m_path;
    PLATFORM_FIELDS(BgmManager, m_sourceSound, m_bgms, m_path)

private:
    void StartEntry(const BgmLevelData& entry);

    std::unordered_map<std::string, Platform::AudioClipPtr> m_audioClips;
    int32_t m_bgmIndex = -1;
    int32_t m_bgmCount = 0;
    bool m_isMute = false;
};

}  // namespace Pavrel::Audio
