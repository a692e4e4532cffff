/*
 * Holds at most one mixer voice per source, with an index below 0 meaning none, and releases it
 * before taking another.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace Platform {
namespace {
// NaN counts as silence
float Clamp01(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    m_clip = std::move(clip);
}

// an authored volume outside 0..1 is read as the nearest end
float AudioSource::Volume() const { return Clamp01(m_volume); }

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    if (m_voice.index >= 0) Mixer::Shared().SetGain(m_voice, m_volume);
}

void AudioSource::Play() {
    // The old voice fades out in the mixer by itself while the new one starts.
    Stop();
    if (m_clip) m_voice = Mixer::Shared().Assign(m_clip, Volume());
}

void AudioSource::Stop() {
    if (m_voice.index < 0) return;
    Mixer::Shared().Release(m_voice);
    m_voice = {};
}

// A clip that ends by itself leaves m_voice set, so the mixer has to confirm the handle.
bool AudioSource::IsPlaying() const { return m_voice.index >= 0 && Mixer::Shared().IsPlaying(m_voice); }

}  // namespace Platform
