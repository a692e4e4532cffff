/*
 * Checks reading and writing of WAV data against files built byte by byte. The helpers assemble a
 * header and data with chosen fields, the decoder runs on the bytes, and the tests compare the
 * 16-bit samples or expect a refusal with a reason. Further tests cover data shorter than its
 * stated size, extra channels, a round trip through the encoder, and the writer that appends to a
 * file on disk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/Wav.h"
#include "platform/storage/Files.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace Platform;

namespace {
// Copies exactly four characters and no terminator, so the tag must have at least four.
void Put(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
// Low byte first, as RIFF stores numbers: 0x1234 becomes 34 12. Higher bits of `v` are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A RIFF/WAVE file made by hand: an optional chunk before "fmt ", the format and
// the data, with `dataSize` as the data chunk's stated size.
std::vector<uint8_t> RawWav(uint16_t format, uint16_t channels, uint16_t bits,
                            const std::vector<uint8_t>& data, uint32_t dataSize, bool extensible = false,
                            bool listFirst = false) {
    std::vector<uint8_t> out;
    Put(out, "RIFF");
    // The RIFF size stays 0 in these files, and they must still decode, so the reader cannot
    // depend on it.
    Put32(out, 0);
    Put(out, "WAVE");
    if (listFirst) {
        Put(out, "LIST");
        Put32(out, 3);  // odd: one padding byte follows
        // Three bytes of content and the padding byte that keeps the next chunk at an even offset.
        // A reader that skips only the stated 3 bytes would miss "fmt ".
        out.insert(out.end(), {'a', 'b', 'c', 0});
    }
    Put(out, "fmt ");
    // The extensible form adds 24 bytes to the basic 16: a 2-byte extension size, 2 bytes of valid
    // bits, a 4-byte channel mask and a 16-byte sub-format.
    Put32(out, extensible ? 40 : 16);
    Put16(out, extensible ? 0xFFFE : format);
    Put16(out, channels);
    Put32(out, 48000);
    Put32(out, 48000u * channels * bits / 8);
    // Bytes in one frame: two channels of 16 bits give 4.
    Put16(out, uint16_t(channels * bits / 8));
    Put16(out, bits);
    if (extensible) {
        // The extension size counts what follows it: 2 + 4 + 16 = 22.
        Put16(out, 22);
        Put16(out, bits);
        Put32(out, 3);
        Put16(out, format);  // the sub-format's first two bytes name the format
        out.insert(out.end(), 14, 0);
    }
    Put(out, "data");
    // Written as given, not taken from `data`, so a case can claim more bytes than the file holds.
    Put32(out, dataSize);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

struct FormatCase {
    const char* name;
    uint16_t format, bits;
    bool extensible;
    std::vector<uint8_t> data;  // two samples
    int16_t first, second;
};

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

// Byte `byte`, 0 to 3, of the float as it lies in memory. The cases store these bytes in file
// order, which matches WAV on a little-endian machine. A float holds 0 to 255 exactly, so the cast
// back to uint8_t loses nothing.
float FloatBits(float f, int byte) {
    uint8_t b[4];
    std::memcpy(b, &f, 4);
    return b[byte];
}
}  // namespace

TEST_P(WavFormats, DecodesToSixteenBits) {
    const FormatCase& c = GetParam();
    const auto bytes = RawWav(c.format, 1, c.bits, c.data, uint32_t(c.data.size()), c.extensible);
    std::string error;
    const auto wav = DecodeWav(bytes.data(), bytes.size(), &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 48000);
    ASSERT_EQ(wav->samples.size(), 2u);
    EXPECT_EQ(wav->samples[0], c.first);
    EXPECT_EQ(wav->samples[1], c.second);
}

// Wider integers keep their top 16 bits, so 0x123400 becomes 0x1234. Eight-bit samples are
// unsigned around 128: 0xFF gives (255 - 128) * 256 = 32512. The float results fit a clamp to [-1,
// 1] and a scale of 32767: 0.5 gives 16383.5, rounded to 16384, and -2 gives -32767.
INSTANTIATE_TEST_SUITE_P(
    Wav, WavFormats,
    ::testing::Values(FormatCase{"pcm8", 1, 8, false, {0x00, 0xFF}, -32768, 32512},
                      FormatCase{"pcm16", 1, 16, false, {0x34, 0x12, 0x00, 0x80}, 0x1234, -32768},
                      FormatCase{"pcm24", 1, 24, false, {0x00, 0x34, 0x12, 0xFF, 0xFF, 0xFF}, 0x1234, -1},
                      FormatCase{"pcm32", 1, 32, false, {0, 0, 0x34, 0x12, 0, 0, 0x00, 0x80}, 0x1234, -32768},
                      FormatCase{"float32",
                                 3,
                                 32,
                                 false,
                                 {uint8_t(FloatBits(0.5f, 0)), uint8_t(FloatBits(0.5f, 1)),
                                  uint8_t(FloatBits(0.5f, 2)), uint8_t(FloatBits(0.5f, 3)),
                                  uint8_t(FloatBits(-2.0f, 0)), uint8_t(FloatBits(-2.0f, 1)),
                                  uint8_t(FloatBits(-2.0f, 2)), uint8_t(FloatBits(-2.0f, 3))},
                                 16384,
                                 -32767},
                      FormatCase{"extensible16", 1, 16, true, {0x01, 0x00, 0xFF, 0x7F}, 1, 32767}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

class WavDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(WavDamaged, IsRefusedWithAReason) {
    const auto& bytes = GetParam().bytes;
    std::string error;
    EXPECT_FALSE(DecodeWav(bytes.data(), bytes.size(), &error));
    // A refusal without a message fails too, since callers have just this text to report.
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Wav, WavDamaged,
                         ::testing::
                             Values(
                                 DamagedCase{"empty", {}}, DamagedCase{"riffOnly", {'R', 'I', 'F', 'F'}},
                                 DamagedCase{"notWave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}},
                                 DamagedCase{"noChunks",
                                             {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
                                 DamagedCase{"twelveBits", RawWav(1, 1, 12, {0, 0}, 2)},
                                 DamagedCase{"float64", RawWav(3, 1, 64, std::vector<uint8_t>(8), 8)},
                                 DamagedCase{"compressed", RawWav(2, 1, 16, {0, 0}, 2)},
                                 DamagedCase{"noChannels", RawWav(1, 0, 16, {0, 0}, 2)},
                                 DamagedCase{
                                     "noData",
                                     [] {
                                         // With no data the file ends in the 8-byte data header,
                                         // four for the tag and four for the size, so cutting 8
                                         // bytes removes exactly that chunk.
                                         auto b = RawWav(1, 1, 16, {}, 0);
                                         b.resize(b.size() - 8);  // drop the data chunk's header
                                         return b;
                                     }()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Wav, ReadsPastOtherChunksAndKeepsWhatACutFileHolds) {
    // a data chunk that claims more than the file holds keeps the whole frames there are
    const auto bytes = RawWav(1, 2, 16, {1, 0, 2, 0, 3, 0, 4, 0, 5}, 1000, false, true);
    const auto wav = DecodeWav(bytes.data(), bytes.size());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples, (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(Wav, KeepsTheFirstTwoOfManyChannels) {
    // Two frames, (1, 2, 3) and (4, 5, 6). Dropping the third channel must also step over its
    // bytes, or the second frame would start at 3.
    const auto bytes = RawWav(1, 3, 16, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}, 12);
    const auto wav = DecodeWav(bytes.data(), bytes.size());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->samples, (std::vector<int16_t>{1, 2, 4, 5}));
}

TEST(Wav, EncodesAndDecodesTheSameSamples) {
    for (int channels : {1, 2}) {
        WavData in;
        in.sampleRate = 22050;
        in.channels = channels;
        in.samples = {0, 1, -1, 32767, -32768, 1234};
        const auto bytes = EncodeWav(in);
        // A 44-byte header and six 2-byte samples. The size is the same for six mono frames and
        // three stereo ones.
        EXPECT_EQ(bytes.size(), 44u + 12u);
        const auto out = DecodeWav(bytes.data(), bytes.size());
        ASSERT_TRUE(out);
        EXPECT_EQ(out->sampleRate, 22050);
        EXPECT_EQ(out->channels, channels);
        EXPECT_EQ(out->samples, in.samples);
    }
}

TEST(Wav, AFileWriterFillsInTheSizesWhenClosed) {
    Testing::TempFolder dir;
    const auto file = dir.Path() / "out.wav";
    {
        WavFileWriter w(file, 48000, 2);
        ASSERT_TRUE(w.IsOpen());
        const int16_t a[] = {1, 2, 3, 4}, b[] = {5, 6};
        // The count is in frames, so 2 stands for four stereo samples.
        w.Append(a, 2);
        w.Append(b, 1);
        EXPECT_EQ(w.FramesWritten(), 3u);
    }  // closed here
    const WavData wav = Testing::ReadWav(file);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.samples, (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 12u);

    // The writer does not make missing folders. It stays closed, an append to it must do no harm,
    // and Close reports the failure.
    WavFileWriter nowhere(dir.Path() / "no" / "such" / "folder.wav", 48000, 2);
    EXPECT_FALSE(nowhere.IsOpen());
    const int16_t c[] = {1, 2};
    nowhere.Append(c, 1);
    EXPECT_FALSE(nowhere.Close());
}

// Found by fuzzing: a data chunk of no bytes is a clip of no samples (the sanitizers
// caught a copy into no buffer).
TEST(Wav, AnEmptyDataChunkIsAnEmptyClip) {
    const auto bytes = Platform::ReadFileBytes(std::filesystem::path(PAVREL_TEST_DATA) / "platform/wav/empty-data.wav");
    ASSERT_TRUE(bytes);
    const auto wav = DecodeWav(bytes->data(), bytes->size());
    // An empty data chunk differs from a missing one: this gives a clip without samples, while the
    // noData case above is refused.
    ASSERT_TRUE(wav);
    EXPECT_TRUE(wav->samples.empty());
}
