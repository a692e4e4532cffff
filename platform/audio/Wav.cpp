/*
 * Converts between WAV bytes and interleaved 16-bit samples. ReadWavLayout walks the chunks and
 * checks the format, and DecodeWav relies on those checks when it divides by the frame size and
 * indexes the data. EncodeWav builds a whole file in memory, while WavFileWriter streams one: it
 * starts with a header of zero length, appends samples and writes the real length on Close.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Platform {
namespace {
// samples are copied as they lie in the file: little-endian, as on every machine this runs on
static_assert(std::endian::native == std::endian::little);

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kHeaderBytes = 44;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// The 44-byte header of a 16-bit PCM file holding `dataBytes` of samples.
void WriteHeader(uint8_t* h, int sampleRate, int channels, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count.
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, kFormatPcm);
    Put16(h + 22, uint16_t(channels));
    Put32(h + 24, uint32_t(sampleRate));
    Put32(h + 28, uint32_t(sampleRate * channels * 2));
    Put16(h + 32, uint16_t(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

int16_t FromFloat(float v) {
    if (!(v == v)) return 0;  // NaN
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767, while
    // 32768 would not fit.
    return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

int16_t ReadSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        return FromFloat(f);
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            return int16_t((int(p[0]) - 128) << 8);
        case 16:
            return int16_t(U16(p));
        case 24:
            // The lowest byte comes first, so skipping one byte keeps the top 16 bits; the 32-bit
            // case below skips two.
            return int16_t(U16(p + 1));
        default:
            return int16_t(U16(p + 2));
    }
}

bool Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return false;
}
}  // namespace

std::optional<WavLayout> ReadWavLayout(const uint8_t* bytes, size_t size, std::string* error) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    const uint8_t* fmt = nullptr;
    size_t fmtSize = 0;
    WavLayout layout;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t chunk = U32(bytes + at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees that body does not pass size, so the subtraction cannot
        // wrap. The clamp keeps later reads inside the input when a chunk declares more than is
        // there.
        const size_t avail = std::min<size_t>(chunk, size - body);
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && !fmt) {
            fmt = bytes + body;
            fmtSize = avail;
        } else if (std::memcmp(bytes + at, "data", 4) == 0 && !haveData) {
            // a file cut short keeps the samples it has
            haveData = true;
            layout.dataOffset = body;
            layout.dataDeclared = chunk;
            layout.dataBytes = avail;
        }
        // Nothing can follow a chunk that runs past the end, but what was found before it still
        // counts.
        if (chunk > size - body) break;
        // An odd chunk is followed by a pad byte that its size leaves out: a 5-byte body at 20
        // puts the next header at 26.
        at = body + chunk + (chunk & 1);
    }
    // The fields read below reach up to byte 15 of the format chunk.
    if (!fmt || fmtSize < 16) {
        Fail(error, "no format chunk");
        return std::nullopt;
    }
    if (!haveData) {
        Fail(error, "no data chunk");
        return std::nullopt;
    }
    uint16_t format = U16(fmt);
    layout.channels = U16(fmt + 2);
    const uint32_t rate = U32(fmt + 4);
    layout.bits = U16(fmt + 14);
    // The extensible form keeps the actual format code at offset 24, so 26 bytes must be present
    // to read it.
    if (format == kFormatExtensible && fmtSize >= 26) format = U16(fmt + 24);
    layout.isFloat = format == kFormatFloat;
    const int bits = layout.bits;
    if (!(format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) &&
        !(layout.isFloat && bits == 32)) {
        Fail(error, "unsupported sample format (16-bit PCM, other integer PCM or 32-bit float expected)");
        return std::nullopt;
    }
    // The lower channel bound keeps the frame size in DecodeWav from being zero, and the rate
    // bound makes the cast to int fit.
    if (layout.channels < 1 || layout.channels > 32 || rate < 1000 || rate > 384000) {
        Fail(error, "unsupported channel count or sample rate");
        return std::nullopt;
    }
    layout.sampleRate = int(rate);
    return layout;
}

std::optional<WavData> DecodeWav(const uint8_t* bytes, size_t size, std::string* error) {
    const auto layout = ReadWavLayout(bytes, size, error);
    if (!layout) return std::nullopt;
    const uint8_t* data = bytes + layout->dataOffset;
    const size_t dataSize = layout->dataBytes;
    const int channels = layout->channels, bits = layout->bits;
    const bool isFloat = layout->isFloat;
    WavData wav;
    wav.sampleRate = layout->sampleRate;
    wav.channels = std::min(channels, 2);
    const size_t step = size_t(bits / 8);
    // A partial last frame is dropped: 100 bytes of 24-bit sound in 6 channels, at 18 bytes a
    // frame, give 5 frames.
    const size_t frames = dataSize / (step * size_t(channels));
    wav.samples.resize(frames * size_t(wav.channels));
    // With the same sample format and no channel to drop, the data is already laid out as the
    // result needs it.
    if (bits == 16 && !isFloat && channels == wav.channels) {
        // an empty data chunk leaves no buffer to copy into
        if (!wav.samples.empty()) std::memcpy(wav.samples.data(), data, wav.samples.size() * sizeof(int16_t));
        return wav;
    }
    // The source index steps by the file's channel count and the target by the kept one, so
    // channels after the second are skipped.
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < wav.channels; ++c)
            wav.samples[f * size_t(wav.channels) + size_t(c)] =
                ReadSample(data + (f * size_t(channels) + size_t(c)) * step, bits, isFloat);
    return wav;
}

std::vector<uint8_t> EncodeWav(const WavData& wav) {
    const uint32_t dataBytes = uint32_t(wav.samples.size() * 2);
    std::vector<uint8_t> out(kHeaderBytes + dataBytes);
    WriteHeader(out.data(), wav.sampleRate, wav.channels, dataBytes);
    for (size_t i = 0; i < wav.samples.size(); ++i)
        Put16(out.data() + kHeaderBytes + 2 * i, uint16_t(wav.samples[i]));
    return out;
}

WavFileWriter::WavFileWriter(const std::filesystem::path& file, int sampleRate, int channels)
    : m_file(std::fopen(file.c_str(), "wb")), m_sampleRate(sampleRate), m_channels(channels) {
    m_failed = !m_file;
    if (!m_file) return;
    uint8_t header[kHeaderBytes];
    WriteHeader(header, sampleRate, channels, 0);
    m_failed = std::fwrite(header, 1, kHeaderBytes, m_file) != kHeaderBytes;
}

WavFileWriter::~WavFileWriter() { Close(); }

void WavFileWriter::Append(const int16_t* samples, size_t frames) {
    if (!m_file || frames == 0) return;
    const size_t count = frames * size_t(m_channels);
    // Errors add up here without stopping the writing; the caller learns of them from Close.
    m_failed |= std::fwrite(samples, sizeof(int16_t), count, m_file) != count;
    m_frames += frames;
}

bool WavFileWriter::Close() {
    // A repeated call returns the earlier result, which lets the destructor run after an explicit
    // Close.
    if (!m_file) return !m_failed;
    // a RIFF size field holds 32 bits; longer runs keep the largest size it can say
    const uint64_t bytes = std::min<uint64_t>(m_frames * uint64_t(m_channels) * 2, 0xFFFFFFFFull - 36);
    uint8_t header[kHeaderBytes];
    WriteHeader(header, m_sampleRate, m_channels, uint32_t(bytes));
    m_failed |= std::fseek(m_file, 0, SEEK_SET) != 0;
    m_failed |= std::fwrite(header, 1, kHeaderBytes, m_file) != kHeaderBytes;
    // Closing flushes buffered samples, so it can fail even when the writes before it succeeded.
    m_failed |= std::fclose(m_file) != 0;
    m_file = nullptr;
    return !m_failed;
}

}  // namespace Platform
