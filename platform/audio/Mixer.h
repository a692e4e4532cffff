#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipStreamReader.h"

namespace Platform {

// Which mixer voice a source was given. A handle whose voice has ended, been
// released or been given to someone else reads as not playing.
struct VoiceHandle {
    int index = -1;
    uint32_t generation = 0;
};

// Sums the playing clips into 48 kHz stereo 16-bit output on a fixed pool of
// voices: a source is assigned a voice when it starts and gives it back when it
// stops; when the clip has been mixed to its end the voice is free again. The
// output that pulls the samples (a device thread, or the frame loop for the file
// and null outputs) and the main thread meet under one short lock.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kVoices = 32;
    // frames over which a volume change or a stop is smoothed (5.3 ms): quick
    // enough to sound immediate, long enough not to click
    static constexpr int kRampFrames = 256;

    // The process's one mixer; it outlives every source.
    static Mixer& Shared();

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts `clip` from its beginning at `gain` (0..1) on the first free voice;
    // an invalid handle (index -1) when every voice is playing, or (with an error
    // line) when a streamed clip's file cannot be opened.
    VoiceHandle Assign(AudioClipPtr clip, float gain);
    // Fades the voice out over kRampFrames and frees it; a stale handle is ignored.
    void Release(VoiceHandle voice);
    void SetGain(VoiceHandle voice, float gain);
    bool IsPlaying(VoiceHandle voice) const;
    int PlayingVoices() const;

    // The next `frames` frames, interleaved left/right.
    void Mix(int16_t* out, size_t frames);
    // Frames mixed since the mixer was made: shows when a device has pulled.
    uint64_t FramesMixed() const { return m_framesMixed.load(std::memory_order_acquire); }

private:
    enum class State : uint8_t { Free, Playing, Releasing };
    struct Voice {
        AudioClipPtr clip;
        size_t position = 0;
        float gain = 0.0f;
        float target = 0.0f;
        State state = State::Free;
        uint32_t generation = 0;
        // the file of a streamed clip
        ClipStreamReader reader;
    };
    static constexpr size_t kChunkFrames = 1024;

    const Voice* Find(VoiceHandle voice) const;
    Voice* Find(VoiceHandle voice);
    void MixVoice(Voice& voice, float* acc, size_t frames);

    mutable std::mutex m_mutex;
    std::atomic<uint64_t> m_framesMixed{0};
    std::array<Voice, kVoices> m_voices;
    // one chunk of the running sum, in 16-bit sample units
    std::vector<float> m_acc;
};

}  // namespace Platform
