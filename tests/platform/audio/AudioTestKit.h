#pragma once
// Clips with known contents and readers of what the mixer wrote, for the sound tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Wav.h"
#include "platform/storage/Files.h"

namespace Testing {

// `frames` frames of one steady sample value.
inline Platform::AudioClipPtr ConstantClip(std::string name, size_t frames, int16_t value, int channels = 1) {
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->name = clip->path = std::move(name);
    clip->channels = channels;
    clip->samples.assign(frames * size_t(channels), value);
    return clip;
}

// `frames` stereo frames, one steady value on each side.
inline Platform::AudioClipPtr StereoClip(std::string name, size_t frames, int16_t left, int16_t right) {
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->name = clip->path = std::move(name);
    clip->channels = 2;
    for (size_t i = 0; i < frames; ++i) clip->samples.insert(clip->samples.end(), {left, right});
    return clip;
}

// Writes `bytes` as a file, making its folders.
inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    WriteFile(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// content/sounds/<path>.wav: `seconds` of a steady level, mono.
inline void WriteTestClip(const std::filesystem::path& contentDir, std::string_view path, double seconds,
                          int16_t level = 8000, int rate = Platform::Mixer::kSampleRate) {
    Platform::WavData wav;
    wav.sampleRate = rate;
    wav.channels = 1;
    wav.samples.assign(size_t(std::lround(seconds * rate)), level);
    WriteFile(contentDir / "sounds" / (std::string(path) + ".wav"), Platform::EncodeWav(wav));
}

inline Platform::WavData ReadWav(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = Platform::ReadFileBytes(file).value_or(std::vector<uint8_t>{});
    std::string error;
    auto wav = Platform::DecodeWav(bytes.data(), bytes.size(), &error);
    EXPECT_TRUE(wav) << file << ": " << error;
    return wav ? *wav : Platform::WavData{};
}

// Root mean square of the samples in [from, to) seconds, all channels; 1 = full scale.
inline double Rms(const Platform::WavData& wav, double from, double to) {
    const size_t ch = size_t(wav.channels);
    const size_t a = std::min(wav.samples.size(), size_t(from * wav.sampleRate) * ch);
    const size_t b = std::min(wav.samples.size(), size_t(to * wav.sampleRate) * ch);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(wav.samples[i]) * wav.samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) / 32768.0 : 0.0;
}

// The first frame at or after `from` with a sample other than 0.
inline std::optional<size_t> FirstSoundingFrame(const Platform::WavData& wav, size_t from = 0) {
    for (size_t i = from * size_t(wav.channels); i < wav.samples.size(); ++i)
        if (wav.samples[i] != 0) return i / size_t(wav.channels);
    return std::nullopt;
}

// The last frame with a sample other than 0.
inline std::optional<size_t> LastSoundingFrame(const Platform::WavData& wav) {
    for (size_t i = wav.samples.size(); i-- > 0;)
        if (wav.samples[i] != 0) return i / size_t(wav.channels);
    return std::nullopt;
}

}  // namespace Testing
