#include "platform/audio/Mixer.h"

#include <algorithm>
#include <string>

#include "platform/support/Log.h"
#include <cmath>
#include <utility>

namespace Platform {
namespace {
constexpr float kGainStep = 1.0f / float(Mixer::kRampFrames);

// NaN counts as silence
float Clamp01(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

Mixer& Mixer::Shared() {
    static Mixer mixer;
    return mixer;
}

Mixer::Mixer() : m_acc(kChunkFrames * kChannels) {}

const Mixer::Voice* Mixer::Find(VoiceHandle voice) const {
    if (voice.index < 0 || voice.index >= kVoices) return nullptr;
    const Voice& v = m_voices[size_t(voice.index)];
    return v.generation == voice.generation && v.state == State::Playing ? &v : nullptr;
}

Mixer::Voice* Mixer::Find(VoiceHandle voice) { return const_cast<Voice*>(std::as_const(*this).Find(voice)); }

VoiceHandle Mixer::Assign(AudioClipPtr clip, float gain) {
    if (!clip) return {};
    // the file is opened here, on the caller's thread, and never while the output waits
    ClipStreamReader reader;
    if (std::string error; clip->stream && !reader.Open(*clip, kChunkFrames, error)) {
        Log::Error("sound \"" + clip->path + "\" cannot be streamed: " + error);
        return {};
    }
    std::lock_guard lock(m_mutex);
    // a voice still fading out after a stop is taken when no voice is free
    auto it =
        std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return v.state == State::Free; });
    if (it == m_voices.end())
        it = std::find_if(m_voices.begin(), m_voices.end(),
                          [](const Voice& v) { return v.state == State::Releasing; });
    if (it == m_voices.end()) return {};
    Voice& v = *it;
    // the clip a voice last held is let go here, on the caller's thread, not the device's
    v.clip = std::move(clip);
    std::swap(v.reader, reader);
    v.position = 0;
    v.gain = v.target = Clamp01(gain);
    v.state = State::Playing;
    ++v.generation;
    return {int(it - m_voices.begin()), v.generation};
}

void Mixer::Release(VoiceHandle voice) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) {
        v->state = State::Releasing;
        v->target = 0.0f;
    }
}

void Mixer::SetGain(VoiceHandle voice, float gain) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = Find(voice)) v->target = Clamp01(gain);
}

bool Mixer::IsPlaying(VoiceHandle voice) const {
    std::lock_guard lock(m_mutex);
    return Find(voice) != nullptr;
}

int Mixer::PlayingVoices() const {
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_voices.begin(), m_voices.end(),
                             [](const Voice& v) { return v.state == State::Playing; }));
}

void Mixer::Mix(int16_t* out, size_t frames) {
    std::lock_guard lock(m_mutex);
    while (frames > 0) {
        const size_t n = std::min(frames, kChunkFrames);
        float* acc = m_acc.data();
        std::fill_n(acc, n * kChannels, 0.0f);
        for (Voice& v : m_voices)
            if (v.state != State::Free) MixVoice(v, acc, n);
        for (size_t i = 0; i < n * kChannels; ++i)
            out[i] = int16_t(std::lrint(std::clamp(acc[i], -32768.0f, 32767.0f)));
        out += n * kChannels;
        frames -= n;
        m_framesMixed.fetch_add(n, std::memory_order_release);
    }
}

// Adds up to `frames` frames of one voice to `acc`: a ramp while the gain moves
// to its target, then a run at a steady gain.
void Mixer::MixVoice(Voice& v, float* acc, size_t frames) {
    const AudioClip& clip = *v.clip;
    const int16_t* s = clip.samples.data();
    size_t total = clip.Frames();
    const bool stereo = clip.channels == 2;
    size_t i = 0;
    while (v.state != State::Free && i < frames) {
        size_t run = std::min(frames - i, total - v.position);
        const int16_t* p = s + v.position * size_t(clip.channels);
        if (clip.stream) {
            // a file that came up short (cut while playing) ends the clip there
            const size_t got = v.reader.Read(v.position, run);
            if (got < run) total = v.position + got;
            run = got;
            p = v.reader.Data();
        }
        float* a = acc + i * kChannels;
        if (v.gain != v.target) {
            const float dir = v.target > v.gain ? kGainStep : -kGainStep;
            run = std::min(run, size_t(std::ceil(std::fabs(v.target - v.gain) / kGainStep)));
            float g = v.gain;
            for (size_t k = 0; k < run; ++k) {
                g = dir > 0 ? std::min(g + dir, v.target) : std::max(g + dir, v.target);
                const float l = float(p[0]) * g, r = stereo ? float(p[1]) * g : l;
                a[0] += l;
                a[1] += r;
                a += kChannels;
                p += clip.channels;
            }
            v.gain = g;
        } else if (v.gain > 0.0f) {
            const float g = v.gain;
            if (stereo)
                for (size_t k = 0; k < run; ++k, a += 2, p += 2) {
                    a[0] += float(p[0]) * g;
                    a[1] += float(p[1]) * g;
                }
            else
                for (size_t k = 0; k < run; ++k, a += 2, ++p) {
                    const float x = float(*p) * g;
                    a[0] += x;
                    a[1] += x;
                }
        }
        v.position += run;
        i += run;
        // free as soon as the last sample is out, or the fade after a stop is done
        if (v.position >= total || (v.state == State::Releasing && v.gain <= 0.0f)) v.state = State::Free;
    }
}

}  // namespace Platform
