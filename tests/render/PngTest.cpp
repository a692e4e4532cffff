/*
 * Checks the PNG and Base64 code by running data through both directions and by feeding the
 * decoders bad input. PNG round trips encode a computed pattern and compare each decoded pixel
 * with it, in both layouts and at both compression levels. The refusal cases start from one valid
 * picture, which a small function per case damages before it is decoded. Base64 is held to
 * published vectors, to a run over all byte values and to a list of malformed texts. The cases
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/Base64.h"
#include "platform/Png.h"

using namespace Platform;

namespace {
// One picture size, pixel layout and compression level to send through the encoder and back.
struct RoundTrip {
    int width, height;
    PngPixels layout;
    int level;
};
void PrintTo(const RoundTrip& r, std::ostream* out) {
    *out << r.width << "x" << r.height << (r.layout == PngPixels::Rgb ? " rgb" : " rgba") << " level "
         << r.level;
}

// Byte i is i * 37 + i / 7, cut to eight bits: byte 1 is 37, byte 7 is 259 + 1 = 260, stored as 4.
// The second term keeps the pattern from repeating after 256 bytes, so rows or bands put back in
// the wrong place show up.
std::vector<uint8_t> Pattern(int w, int h, int channels) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * size_t(channels));
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i * 37 + i / 7);
    return p;
}

class PngRoundTrip : public ::testing::TestWithParam<RoundTrip> {};
}  // namespace

TEST_P(PngRoundTrip, DecodesToThePixelsEncoded) {
    const RoundTrip r = GetParam();
    // Relies on the enumerator's value being its number of bytes per pixel, 3 for Rgb and 4 for
    // Rgba.
    const int channels = int(r.layout);
    const auto pixels = Pattern(r.width, r.height, channels);
    const auto png = EncodePng(pixels.data(), r.width, r.height, r.layout, r.level);
    ASSERT_FALSE(png.empty());
    const auto image = DecodePng(png.data(), png.size());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, r.width);
    ASSERT_EQ(image->height, r.height);
    // The decoder gives RGBA whatever layout went in, so source and result are indexed with
    // different strides. For Rgb input the fourth channel has no source byte and must come out as
    // 255.
    for (size_t i = 0, n = size_t(r.width) * size_t(r.height); i < n; ++i)
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(image->rgba[i * 4 + size_t(c)],
                      c < channels ? pixels[i * size_t(channels) + size_t(c)] : 255)
                << "pixel " << i << " channel " << c;
}

// Odd and lopsided sizes catch swapped width and height or a wrong row stride; 1 x 1 is the
// smallest picture allowed.
INSTANTIATE_TEST_SUITE_P(Png, PngRoundTrip,
                         ::testing::Values(RoundTrip{1, 1, PngPixels::Rgb, kPngFastLevel},
                                           RoundTrip{7, 3, PngPixels::Rgba, kPngFastLevel},
                                           RoundTrip{64, 33, PngPixels::Rgb, kPngSmallLevel},
                                           RoundTrip{33, 64, PngPixels::Rgba, kPngSmallLevel},
                                           // compressed in bands on several threads, joined into one stream
                                           RoundTrip{700, 500, PngPixels::Rgb, kPngFastLevel},
                                           RoundTrip{500, 700, PngPixels::Rgba, kPngSmallLevel},
                                           RoundTrip{8192, 21, PngPixels::Rgba, kPngFastLevel}));

// Refusal is an empty result. The buffer holds a single pixel, so the 100000-wide case must be
// turned down before any pixels are read.
TEST(PngEncode, RefusesSizesOutOfRange) {
    const uint8_t pixel[4] = {};
    EXPECT_TRUE(EncodePng(pixel, 0, 1, PngPixels::Rgba).empty());
    EXPECT_TRUE(EncodePng(pixel, 1, -1, PngPixels::Rgba).empty());
    EXPECT_TRUE(EncodePng(nullptr, 1, 1, PngPixels::Rgba).empty());
    EXPECT_TRUE(EncodePng(pixel, 100000, 1, PngPixels::Rgba).empty());
}

namespace {
// A valid PNG whose header then claims another size (CRC fixed up, so only the size is wrong).
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> png, uint32_t w, uint32_t h) {
    // signature (8), IHDR length (4), "IHDR" (4), then width and height big-endian
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: a height of 4000 (0x0FA0) is stored as 0, 0, 15, 160.
        png[16 + size_t(i)] = uint8_t(w >> (24 - 8 * i));
        png[20 + size_t(i)] = uint8_t(h >> (24 - 8 * i));
    }
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right behind them at 12 + 17 = 29. Were it left stale, the decoder could refuse the
    // file for the checksum and the size check would go untested.
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

// A named way to damage a picture. The lambdas below capture nothing, which is what lets them
// convert to this plain function pointer.
struct Hostile {
    const char* name;
    std::vector<uint8_t> (*make)(const std::vector<uint8_t>& valid);
};
void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }
class HostilePng : public ::testing::TestWithParam<Hostile> {};

// HeaderOnly keeps 33 bytes: the 8-byte signature and the 25-byte IHDR chunk (length 4, type 4,
// data 13, checksum 4), with no pixel data after it. The size cases claim dimensions that the 16 x
// 16 data cannot fill or that are not allowed.
const Hostile kHostile[] = {
    {"Empty", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>{}; }},
    {"NotAPng", [](const std::vector<uint8_t>&) { return std::vector<uint8_t>(100, 'x'); }},
    {"Truncated",
     [](const std::vector<uint8_t>& v) {
         return std::vector<uint8_t>(v.begin(), v.begin() + long(v.size() / 2));
     }},
    {"HeaderOnly",
     [](const std::vector<uint8_t>& v) { return std::vector<uint8_t>(v.begin(), v.begin() + 33); }},
    {"BadChecksum",
     [](const std::vector<uint8_t>& v) {
         auto bad = v;
         // XOR with a non-zero mask changes the byte whatever it was, while the length stays the
         // same.
         bad[bad.size() / 2] ^= 0x5a;
         return bad;
     }},
    {"HugeClaimedSize", [](const std::vector<uint8_t>& v) { return WithClaimedSize(v, 100000, 100000); }},
    {"ClaimsMoreRowsThanItHas", [](const std::vector<uint8_t>& v) { return WithClaimedSize(v, 16, 4000); }},
    {"ZeroWidth", [](const std::vector<uint8_t>& v) { return WithClaimedSize(v, 0, 16); }},
};
}  // namespace

// Each damaged copy must fail to decode and also leave a message in the error string.
TEST_P(HostilePng, IsRefusedWithAReason) {
    const auto pixels = Pattern(16, 16, 4);
    const auto valid = EncodePng(pixels.data(), 16, 16, PngPixels::Rgba);
    const auto bytes = GetParam().make(valid);
    std::string error;
    EXPECT_FALSE(DecodePng(bytes.data(), bytes.size(), &error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Png, HostilePng, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct Vector {
    const char* plain;
    const char* encoded;
};
class Base64Vectors : public ::testing::TestWithParam<Vector> {};
}  // namespace

// Decoding is compared with the bytes directly, so a refusal fails the case just as wrong bytes
// do.
TEST_P(Base64Vectors, EncodeAndDecode) {
    const std::string plain = GetParam().plain;
    const std::vector<uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64Encode(bytes), GetParam().encoded);
    EXPECT_EQ(Base64Decode(GetParam().encoded), bytes);
}

// The test vectors of RFC 4648.
INSTANTIATE_TEST_SUITE_P(Base64, Base64Vectors,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"}));

// 256 bytes are 85 groups of three and one left over, so this covers the padded end as well as the
// whole alphabet. The bytes run downwards from 255 to 0.
TEST(Base64, EveryByteValueSurvives) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(255 - i);
    const std::string text = Base64Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64Decode(text), all);
}

// The bad texts cover a length that is no multiple of four, a character outside the alphabet,
// padding in the middle, three padding signs, a letter after padding and a trailing newline.
TEST(Base64, RefusesTextThatIsNotPaddedBase64) {
    for (const char* bad : {"Zg=", "Zm9", "Zm9v!", "Zg==Zg==", "Z===", "Zm=v", "Zm9v\n"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}
