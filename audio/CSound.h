#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "audio/AudioAction.h"
#include "audio/AudioFadeType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "util/Timer.h"

namespace Pavrel::Audio {

// One voice: an audio source with its own start delay, repeat count, fade and
// full volume. Its node is active exactly while the voice is in use; the
// managers tick it, time is always passed in.
class CSound : public Platform::Behaviour {
public:
    // Puts the clip on the source (it starts on the first tick after the delay)
    // and stores the play settings. A missing callback keeps an earlier one.
    void PlaySound(Platform::AudioClipPtr audioClip, int32_t loopCount, bool isFadeInOnPlay, float delay,
                   float fadeSpeed, AudioAction onStopCallback);
    // Frees the voice: source stopped and emptied, full volume restored, node
    // inactive. Runs no callback; a pending delay stays.
    void ResetSound();
    void UpdateSound(float dt);

    // The source's current volume.
    float Volume() const;
    // Full volume and source volume both, at once, even during a fade.
    void SetVolume(float volume);
    float MaxVolume() const { return m_maxVolume; }

    void StopSoundImmediate() { ResetSound(); }
    // Fades out at `fadeSpeed` volume units per second; the callback runs at silence.
    void StopFadeSound(float fadeSpeed, AudioAction onFadeOutCallback);
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);
    bool IsPlaying() const;
    // The current clip's name, or "" when the voice holds no clip.
    const std::string& GetAudioName() const;

    int32_t LoopCount() const { return m_loopCount; }
    AudioFadeType FadeState() const { return m_fadeState; }
    bool HasPendingDelay() const { return m_delayTimer.has_value(); }

    // The voice's source; when none is authored, the source on the voice's node.
    Platform::Ref<Platform::AudioSource> m_audioSource;
    // the level a fade-in rises to and a reset restores
    float m_maxVolume = 1.0f;
    PLATFORM_FIELDS(CSound, m_audioSource, m_maxVolume)

private:
    Platform::AudioSource* Source();
    const Platform::AudioSource* Source() const;
    // starts the clip again (every repetition fades in again when so set)
    void Replay(Platform::AudioSource& source);

    std::optional<Chrono::Timer> m_delayTimer;
    int32_t m_loopCount = 0;
    // volume units per second
    float m_fadeSpeed = 0.0f;
    AudioFadeType m_fadeState = AudioFadeType::NONE;
    bool m_isFadeInOnPlay = false;
    AudioAction m_onDoneFadeOutCallback;
    AudioAction m_onStopCallback;
    bool m_reportedNoSource = false;
};

}  // namespace Pavrel::Audio
