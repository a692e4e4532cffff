#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace Platform {

// One sound player: a clip, a volume 0..1, play, stop and whether it plays. It
// works as a behaviour on a node (authored as "AudioSource") or as a plain
// object; either way it holds a mixer voice only while it plays and gives it
// back when stopped, restarted, given a new clip or destroyed.
class AudioSource : public Behaviour {
public:
    PLATFORM_FIELDS(AudioSource, m_volume)

    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_clip; }
    // Puts a clip on the source (none removes it); a playing source stops.
    void SetClip(AudioClipPtr clip);
    float Volume() const;
    // Clamped into 0..1; a playing clip follows at once (smoothed over a few ms).
    void SetVolume(float volume);

    // From the clip's beginning, restarting it when it plays. Without a clip, or
    // when the mixer has no free voice, nothing plays.
    void Play();
    void Stop();
    // From Play until the clip has been mixed to its end or the source stops.
    bool IsPlaying() const;

    void OnDestroy() override { Stop(); }

private:
    AudioClipPtr m_clip;
    float m_volume = 1.0f;
    VoiceHandle m_voice;
};

}  // namespace Platform
