// The sound output's two costs: the share of one core that mixing sixteen
// playing voices takes, and the time from a play request to its sound leaving
// for the device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/DeviceAudioOutput.h"
#include "platform/audio/Mixer.h"

using namespace Platform;

namespace {
// long enough that no voice ends during a run
AudioClipPtr NoiseClip(int channels, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "noise";
    clip->channels = channels;
    clip->samples.resize(size_t(seconds * Mixer::kSampleRate) * size_t(channels));
    uint32_t x = 12345;
    for (auto& s : clip->samples) {
        x = x * 1664525u + 1013904223u;
        s = int16_t(x >> 20);
    }
    return clip;
}

// Mixes one device buffer with sixteen voices (half mono, half stereo), a few of
// them changing volume all the time as fades do. "cpu_per_sound_second" is the
// CPU time one second of sound costs: 20 ms would be two per cent of one core.
void BM_Mix16Voices(benchmark::State& state) {
    Mixer mixer;
    const AudioClipPtr mono = NoiseClip(1, 60), stereo = NoiseClip(2, 60);
    std::vector<VoiceHandle> voices(16);
    auto start = [&] {
        for (size_t i = 0; i < voices.size(); ++i) {
            mixer.Release(voices[i]);
            voices[i] = mixer.Assign(i % 2 ? stereo : mono, 0.6f);
        }
    };
    std::vector<int16_t> out(size_t(DeviceAudioOutput::kBufferFrames) * Mixer::kChannels);
    // buffers in a minute of sound, less a margin: the voices start again before they end
    const int64_t restartEvery = 60 * Mixer::kSampleRate / DeviceAudioOutput::kBufferFrames - 10;
    int64_t n = 0;
    float fade = 0.0f;
    for (auto _ : state) {
        if (n++ % restartEvery == 0) start();
        fade = fade >= 1.0f ? 0.0f : fade + 0.01f;
        for (int i = 0; i < 4; ++i) mixer.SetGain(voices[size_t(i)], fade);
        mixer.Mix(out.data(), size_t(DeviceAudioOutput::kBufferFrames));
        benchmark::DoNotOptimize(out.data());
    }
    if (mixer.PlayingVoices() != 16) state.SkipWithError("a voice ended during the run");
    const double seconds = double(state.iterations()) * DeviceAudioOutput::kBufferFrames / Mixer::kSampleRate;
    state.counters["cpu_per_sound_second"] =
        benchmark::Counter(seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix16Voices);

// Play on the main thread, then wait for the device's next pull: that buffer
// carries the first samples, and it sounds within one buffer's length of
// leaving. Reported time = the wait + one buffer (the device's own delay
// downstream of SDL is not visible here). Uses the sound device, or SDL's dummy
// driver where there is none.
void BM_OutputLatency(benchmark::State& state) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
    DeviceAudioOutput device;
    if (!device.IsOpen()) {
        state.SkipWithError(device.Error().c_str());
        return;
    }
    AudioSource source;
    source.SetClip(NoiseClip(1, 1));
    uint32_t phase = 1;
    double worst = 0.0;
    for (auto _ : state) {
        // requests come at any moment relative to the device's pulls
        phase = phase * 1103515245u + 12345u;
        std::this_thread::sleep_for(std::chrono::microseconds(phase % 10000));
        const uint64_t before = Mixer::Shared().FramesMixed();
        const auto start = std::chrono::steady_clock::now();
        source.Play();
        while (Mixer::Shared().FramesMixed() == before) std::this_thread::yield();
        const std::chrono::duration<double> wait = std::chrono::steady_clock::now() - start;
        const double latency = wait.count() + device.BufferSeconds();
        state.SetIterationTime(latency);
        worst = std::max(worst, latency);
        source.Stop();
    }
    state.counters["buffer_ms"] = device.BufferSeconds() * 1000.0;
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_OutputLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
}  // namespace

BENCHMARK_MAIN();
