/*
 * Checks the PNG encoder, the decoder, the band reader and Base64. Pixels from Pattern() are
 * encoded and decoded again, damaged copies of a good file must be refused, and files written with
 * libpng itself must come out as RGBA8, which keeps the decoder from being judged on the project's
 * own encoder alone. The band tests open a PngReader and call ReadRows until RowsLeft() is 0 or a
 * read fails, so each reader serves one pass from top to bottom.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <random>

#include "platform/formats/Base64.h"
#include "platform/formats/Png.h"
#include "platform/formats/PngReader.h"
#include "tests/common/StrictPng.h"

using namespace Platform;

namespace {
struct RoundTrip {
    int width, height;
    PngPixels layout;
    int level;
};
void PrintTo(const RoundTrip& r, std::ostream* out) {
    *out << r.width << "x" << r.height << (r.layout == PngPixels::Rgb ? " rgb" : " rgba") << " level "
         << r.level;
}

// Bytes step by 37 and wrap at 256. The i / 7 term breaks what would otherwise be a period of 256
// bytes, so a shifted or swapped row shows up. Byte 7, for example, is 259 + 1 = 260, stored as 4.
std::vector<uint8_t> Pattern(int w, int h, int channels) {
    std::vector<uint8_t> p(size_t(w) * size_t(h) * size_t(channels));
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i * 37 + i / 7);
    return p;
}

class PngRoundTrip : public ::testing::TestWithParam<RoundTrip> {};
}  // namespace

TEST_P(PngRoundTrip, DecodesToThePixelsEncoded) {
    const RoundTrip r = GetParam();
    // The enum's value doubles as the number of bytes per pixel, and Pattern() sizes its buffer by
    // it, so Rgb and Rgba must keep the values 3 and 4.
    const int channels = int(r.layout);
    const auto pixels = Pattern(r.width, r.height, channels);
    const auto png = EncodePng(pixels.data(), r.width, r.height, r.layout, r.level);
    ASSERT_FALSE(png.empty());
    // Checked apart from the round trip below, which alone would miss a mistake that encoder and
    // decoder share.
    EXPECT_TRUE(Testing::ReadsStrictly(png));
    const auto image = DecodePng(png.data(), png.size());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, r.width);
    ASSERT_EQ(image->height, r.height);
    // The decoder gives four channels whatever went in. For an RGB source, pixel 2 channel 1 is
    // compared with pixels[7], and channel 3, which has no source byte, must be 255.
    for (size_t i = 0, n = size_t(r.width) * size_t(r.height); i < n; ++i)
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(image->rgba[i * 4 + size_t(c)],
                      c < channels ? pixels[i * size_t(channels) + size_t(c)] : 255)
                << "pixel " << i << " channel " << c;
}

// Wide and tall sizes are both here, so that a swap of width and height cannot pass unnoticed as
// it would on squares.
INSTANTIATE_TEST_SUITE_P(Png, PngRoundTrip,
                         ::testing::Values(RoundTrip{1, 1, PngPixels::Rgb, kPngFastLevel},
                                           RoundTrip{7, 3, PngPixels::Rgba, kPngFastLevel},
                                           RoundTrip{64, 33, PngPixels::Rgb, kPngSmallLevel},
                                           RoundTrip{33, 64, PngPixels::Rgba, kPngSmallLevel},
                                           // compressed in bands on several threads, joined into one stream
                                           RoundTrip{700, 500, PngPixels::Rgb, kPngFastLevel},
                                           RoundTrip{500, 700, PngPixels::Rgba, kPngSmallLevel},
                                           RoundTrip{8192, 21, PngPixels::Rgba, kPngFastLevel}));

// The buffer holds a single RGBA pixel, so a bad size has to be refused before any pixel is read:
// a row of 100000 would take 400000 bytes. An empty vector is the encoder's sign of failure.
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
        // The highest byte goes first: a height of 4000 (0x0FA0) is stored as 00 00 0F A0 in bytes
        // 20 to 23.
        png[16 + size_t(i)] = uint8_t(w >> (24 - 8 * i));
        png[20 + size_t(i)] = uint8_t(h >> (24 - 8 * i));
    }
    // A chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset 12,
    // so the sum itself sits at 29. Left stale, it would get the file refused for its checksum and
    // the size would go untested.
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    return png;
}

// `make` is a plain function pointer, so the lambdas in the table can't capture anything; they
// build their bytes from the valid file or ignore it.
struct Hostile {
    const char* name;
    std::vector<uint8_t> (*make)(const std::vector<uint8_t>& valid);
};
void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }
class HostilePng : public ::testing::TestWithParam<Hostile> {};

// HeaderOnly keeps 33 bytes, the 8 of the signature and the 25 of the whole IHDR chunk, so it ends
// cleanly with no picture data. HugeClaimedSize would need 40 GB as RGBA. ClaimsMoreRowsThanItHas
// leaves the width at 16, so rows still have the right length and the data runs out after 16 of
// the 4000.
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
         // XOR with a mask that isn't zero is sure to change the byte, whatever the encoder put
         // there.
         bad[bad.size() / 2] ^= 0x5a;
         return bad;
     }},
    {"HugeClaimedSize", [](const std::vector<uint8_t>& v) { return WithClaimedSize(v, 100000, 100000); }},
    {"ClaimsMoreRowsThanItHas", [](const std::vector<uint8_t>& v) { return WithClaimedSize(v, 16, 4000); }},
    {"ZeroWidth", [](const std::vector<uint8_t>& v) { return WithClaimedSize(v, 0, 16); }},
};
}  // namespace

// The valid file is made afresh for each case, and its 16 x 16 size is what the claimed sizes in
// the table play on. Refusal alone is not enough: the reason must be filled in too.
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
// A PNG of any layout, written with libpng itself, and the RGBA8 it stands for.
struct Layout {
    const char* name;
    int colorType;
    // Bits per channel. Written() divides it by 8 to get whole bytes, so only 8 and 16 fit.
    int depth;
    bool interlaced;
    // Read only for palette pictures, where it makes index 1 clear.
    bool transparentIndex;
};
void PrintTo(const Layout& l, std::ostream* out) { *out << l.name; }

// libpng's write callback. It is called many times for one file, so it adds to the vector handed
// to png_set_write_fn and must not replace what is there.
void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// 13 x 9 pixels of a pattern in `l`'s layout; `expected` gets what a reader must give.
std::vector<uint8_t> Written(const Layout& l, std::vector<uint8_t>& expected) {
    // Neither side is a multiple of 8, which leaves the interlaced picture with partial blocks at
    // its edges, and 9 rows don't divide into bands of 4.
    constexpr int w = 13, h = 9;
    // A palette picture takes the last branch: one index byte per pixel.
    const int channels = l.colorType == PNG_COLOR_TYPE_GRAY         ? 1
                         : l.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                         : l.colorType == PNG_COLOR_TYPE_RGB        ? 3
                         : l.colorType == PNG_COLOR_TYPE_RGBA       ? 4
                                                                    : 1;
    const int bytes = l.depth / 8;
    std::vector<uint8_t> rows(size_t(w) * h * size_t(channels * bytes));
    expected.assign(size_t(w) * h * 4, 0);
    png_color palette[4] = {{10, 20, 30}, {200, 100, 0}, {0, 255, 128}, {255, 255, 255}};
    for (int i = 0; i < w * h; ++i) {
        uint8_t v[4];
        // Pixel 1 gets 29, 100, 171, 242, so channels read in the wrong order give wrong values.
        for (int c = 0; c < 4; ++c) v[c] = uint8_t(i * 29 + c * 71);
        uint8_t* px = rows.data() + size_t(i) * size_t(channels * bytes);
        uint8_t* out = expected.data() + size_t(i) * 4;
        if (l.colorType == PNG_COLOR_TYPE_PALETTE) {
            px[0] = uint8_t(i % 4);
            out[0] = palette[i % 4].red, out[1] = palette[i % 4].green, out[2] = palette[i % 4].blue;
            out[3] = l.transparentIndex && i % 4 == 1 ? 0 : 255;
            continue;
        }
        // 16-bit samples are big-endian, so the value goes in the high byte and its complement in
        // the low one. `expected` holds the high byte alone: 29 is written as 0x1DE2 and must come
        // back as 29, where rounding to the nearest 8-bit value would give 30.
        for (int c = 0; c < channels; ++c)
            for (int b = 0; b < bytes; ++b) px[c * bytes + b] = b == 0 ? v[c] : uint8_t(~v[c]);
        const bool grey = channels < 3;
        // Palette pixels have left the loop body by now, so one channel here means grey. Grey
        // fills all three colours, and with two channels the second is alpha: pixel 1 becomes 29,
        // 29, 29, 100.
        out[0] = v[0], out[1] = grey ? v[0] : v[1], out[2] = grey ? v[0] : v[2];
        out[3] = channels == 2 ? v[1] : channels == 4 ? v[3] : 255;
    }
    std::vector<uint8_t> png;
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    // An error in the libpng calls below jumps back here. The empty result then fails the test at
    // its first check.
    if (setjmp(png_jmpbuf(p))) {
        png_destroy_write_struct(&p, &info);
        return {};
    }
    png_set_write_fn(p, &png, Append, nullptr);
    png_set_IHDR(p, info, w, h, l.depth, l.colorType, l.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (l.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(p, info, palette, 4);
        // Alpha for the first two palette entries only. Entries 2 and 3 are not listed and so
        // count as opaque, which agrees with the `expected` bytes above.
        const png_byte alpha[2] = {255, 0};
        if (l.transparentIndex) png_set_tRNS(p, info, alpha, 2, nullptr);
    }
    // Writes the chunks that come before the picture, so the palette and its alpha must be set by
    // now.
    png_write_info(p, info);
    std::vector<png_bytep> pointers(h);
    for (int y = 0; y < h; ++y) pointers[size_t(y)] = rows.data() + size_t(y) * size_t(w * channels * bytes);
    // Takes the whole picture at once and makes the interlace passes itself, so both kinds of file
    // share this call.
    png_write_image(p, pointers.data());
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
    return png;
}
class PngLayouts : public ::testing::TestWithParam<Layout> {};
}  // namespace

// Every layout comes out as RGBA8, in bands of any height as whole.
TEST_P(PngLayouts, ReadByBandsAsRgba) {
    std::vector<uint8_t> expected;
    const auto png = Written(GetParam(), expected);
    ASSERT_FALSE(png.empty());
    const auto whole = DecodePng(png.data(), png.size());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rgba, expected);
    // A reader can't go back, so each band height opens its own. With 4 the reads are 4, 4 and 1
    // rows, the last cut down by std::min.
    for (int band : {1, 4}) {
        std::string error;
        const auto reader = PngReader::Open(png.data(), png.size(), kPngMaxSide, error);
        ASSERT_TRUE(reader) << error;
        std::vector<uint8_t> rows(expected.size());
        const size_t stride = size_t(reader->Width()) * 4;
        for (int y = 0; reader->RowsLeft() > 0; y += band)
            ASSERT_TRUE(reader->ReadRows(rows.data() + size_t(y) * stride, std::min(band, reader->RowsLeft()), error))
                << error;
        EXPECT_EQ(rows, expected) << "bands of " << band;
        EXPECT_FALSE(reader->ReadRows(rows.data(), 1, error)) << "no rows past the last";
    }
}

INSTANTIATE_TEST_SUITE_P(Png, PngLayouts,
                         ::testing::Values(Layout{"Grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
                                           Layout{"GreyAlpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
                                           Layout{"Rgb16", PNG_COLOR_TYPE_RGB, 16, false, false},
                                           Layout{"Rgba16", PNG_COLOR_TYPE_RGBA, 16, false, false},
                                           Layout{"Palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
                                           Layout{"PaletteWithClearIndex", PNG_COLOR_TYPE_PALETTE, 8, false, true},
                                           Layout{"Interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture cut short fails at the band that reaches the cut, not before, and then for good.
TEST(PngReader, ACutPictureFailsAtTheBandThatReachesTheCut) {
    // noise: it does not compress, so the cut leaves many whole chunks before it
    std::vector<uint8_t> pixels(256 * 256 * 4);
    // A fixed seed makes the same picture, and so the same cut, on every run.
    std::mt19937 noise(7);
    for (uint8_t& b : pixels) b = uint8_t(noise());
    const auto png = EncodePng(pixels.data(), 256, 256, PngPixels::Rgba);
    const std::vector<uint8_t> cut(png.begin(), png.begin() + long(png.size() / 2));
    std::string error;
    // Opening succeeds, as the header lies well before the cut.
    const auto reader = PngReader::Open(cut.data(), cut.size(), kPngMaxSide, error);
    ASSERT_TRUE(reader) << error;
    std::vector<uint8_t> row(256 * 4);
    EXPECT_TRUE(reader->ReadRows(row.data(), 1, error)) << "the first row is there";
    EXPECT_TRUE(std::equal(row.begin(), row.end(), pixels.begin()));
    // Running out of rows also ends the loop, but then `failed` stays false and the check below
    // reports it.
    bool failed = false;
    while (!failed && reader->RowsLeft() > 0) failed = !reader->ReadRows(row.data(), 1, error);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(error.empty());
    // Zero rows need no data, so a refusal here comes from the earlier failure being remembered.
    EXPECT_FALSE(reader->ReadRows(row.data(), 0, error));
}

namespace {
struct Vector {
    const char* plain;
    const char* encoded;
};
class Base64Vectors : public ::testing::TestWithParam<Vector> {};
}  // namespace

// Worked through for "fo": bits 011001 100110 1111 are padded with 00 to give 25, 38, 60, which
// are Z, m, 8, and one = fills the group of four.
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

// 256 is 85 groups of three and one byte over, so the text also ends in padding. Starting at 255
// makes the first character a slash, one of the two that aren't letters or digits.
TEST(Base64, EveryByteValueSurvives) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(255 - i);
    const std::string text = Base64Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64Decode(text), all);
}

// Covers wrong lengths, a foreign character, padding in the middle, too much padding and a
// trailing newline, which must not be trimmed quietly.
TEST(Base64, RefusesTextThatIsNotPaddedBase64) {
    for (const char* bad : {"Zg=", "Zm9", "Zm9v!", "Zg==Zg==", "Z===", "Zm=v", "Zm9v\n"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}
