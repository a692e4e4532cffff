/*
 * Reads the size of a PNG, decodes PNG bytes to RGBA8 and encodes raw pixels to PNG bytes, all in
 * memory. Decoding goes through PngReader, the size query uses libpng's simplified API, and
 * encoding uses its row writer with a callback that fills a vector. Failures come back as an empty
 * optional or an empty vector.
 */
#include "platform/Png.h"

#include <png.h>

#include <cstring>

#include "platform/PngReader.h"

namespace Platform {
namespace {
// The io pointer is the output vector that EncodePng registers through png_set_write_fn, so each
// chunk libpng emits lands at its end.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}
}  // namespace

std::optional<std::pair<int, int>> PngSize(const uint8_t* data, size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // This parses the header without decoding pixels. On failure libpng has already freed its own
    // state, so the early return needs no png_image_free.
    if (!png_image_begin_read_from_memory(&image, data, size)) return std::nullopt;
    const bool sane = image.width > 0 && image.height > 0 && image.width <= kPngMaxSide && image.height <= kPngMaxSide;
    const std::pair<int, int> wh{int(image.width), int(image.height)};
    png_image_free(&image);
    if (!sane) return std::nullopt;
    return wh;
}

std::optional<PngImage> DecodePng(const uint8_t* data, size_t size, std::string* error, int maxSide) {
    std::string why;
    const auto reader = PngReader::Open(data, size, maxSide, why);
    PngImage out;
    if (reader) {
        out.width = reader->Width();
        out.height = reader->Height();
        // Each side is widened to size_t before multiplying, so the byte count is not computed in
        // int.
        out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
        if (reader->ReadRows(out.rgba.data(), out.height, why)) return out;
    }
    if (error) *error = why;
    return std::nullopt;
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, PngPixels layout, int level) {
    std::vector<uint8_t> out;
    if (!pixels || width <= 0 || height <= 0 || width > kPngMaxSide || height > kPngMaxSide)
        return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Also reached when png itself is null, which libpng's destroy call accepts.
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // The enum's numeric value doubles as bytes per pixel; rows are expected to be tightly packed.
    const size_t stride = size_t(width) * size_t(layout);
    // libpng reports errors by jumping back here, so this must come before the write calls below.
    // A partly written file is dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    // A little over the raw size avoids regrowing for pictures that barely compress.
    out.reserve(stride * size_t(height) / 2 + 1024);
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 layout == PngPixels::Rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    // Game screens are mostly flat colour: unfiltered rows pack smaller and
    // faster at the fast level than any filter (measured on the menu).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, level <= kPngFastLevel ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels + stride * size_t(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace Platform
