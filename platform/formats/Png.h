#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct PngImage {
    int width = 0;
    int height = 0;
    // straight-alpha RGBA8, top row first
    std::vector<uint8_t> rgba;
};

// pictures larger than this per side are refused rather than allocated
constexpr int kPngMaxSide = 8192;

// Width and height from a PNG's header alone; none for anything that is not a
// PNG or is larger than the decoder accepts.
std::optional<std::pair<int, int>> PngSize(const uint8_t* data, size_t size);

// Decodes PNG bytes; none with `error` set for anything that is not a sane PNG or
// is wider or taller than `maxSide` (checked before any pixel is allocated).
std::optional<PngImage> DecodePng(const uint8_t* data, size_t size, std::string* error = nullptr,
                                  int maxSide = kPngMaxSide);

// Pixel layouts EncodePng takes: 8 bits per channel, rows top first, no padding.
enum class PngPixels : uint8_t { Rgb = 3, Rgba = 4 };

// zlib levels: the fast one writes quickly and decodes quickly (captures, art)
constexpr int kPngFastLevel = 1;
constexpr int kPngSmallLevel = 9;

// Fills row `y` (top first) with the picture's pixels in the layout's channels.
using PngRowSource = std::function<void(int y, uint8_t* row)>;

// Encodes pixels as PNG bytes; empty when the size is out of range.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, PngPixels layout,
                               int level = kPngFastLevel);
// The same from rows handed over one by one (a frame converted as it is read).
// A large picture is compressed in bands on a few threads, one deflate stream
// that any decoder reads.
std::vector<uint8_t> EncodePngRows(int width, int height, PngPixels layout, const PngRowSource& rows,
                                   int level = kPngFastLevel);

}  // namespace Platform
