#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// PCM sound as 16-bit interleaved samples.
struct WavData {
    int sampleRate = 48000;
    int channels = 1;
    std::vector<int16_t> samples;
};

// Where a RIFF/WAVE file keeps its samples and how they are stored.
struct WavLayout {
    int sampleRate = 0;
    // channels in the file
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    // the data chunk: where it starts, the bytes its header names, and those present in the bytes given
    size_t dataOffset = 0;
    size_t dataDeclared = 0;
    size_t dataBytes = 0;
};

// Reads the chunks ahead of the samples: the whole file or only its first bytes
// (then dataBytes is what of the samples those bytes hold). None, with `error`
// set, for a format DecodeWav does not take.
std::optional<WavLayout> ReadWavLayout(const uint8_t* bytes, size_t size, std::string* error = nullptr);

// Reads a RIFF/WAVE file held in memory: integer PCM of 8, 16, 24 or 32 bits or
// 32-bit float, any channel count (channels past the second are dropped). None,
// with `error` set, for anything else or a damaged file.
std::optional<WavData> DecodeWav(const uint8_t* bytes, size_t size, std::string* error = nullptr);
// A whole 16-bit PCM file.
std::vector<uint8_t> EncodeWav(const WavData& wav);

// Writes 16-bit PCM to a file as it is produced; the header's sizes are filled in
// by Close (or the destructor).
class WavFileWriter {
public:
    WavFileWriter(const std::filesystem::path& file, int sampleRate, int channels);
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;
    ~WavFileWriter();

    bool IsOpen() const { return m_file != nullptr; }
    // `frames` frames of interleaved samples.
    void Append(const int16_t* samples, size_t frames);
    uint64_t FramesWritten() const { return m_frames; }
    // False when the file could not be created or written whole.
    bool Close();

private:
    std::FILE* m_file = nullptr;
    int m_sampleRate;
    int m_channels;
    uint64_t m_frames = 0;
    bool m_failed = false;
};

}  // namespace Platform
