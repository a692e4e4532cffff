/*
 * Decodes a whole PNG from memory with libpng and turns the first error into a failed assertion.
 * libpng fetches its bytes through Read, and Fail stores the message and jumps back to the setjmp
 * in ReadsStrictly, where the structures are freed. The decoded rows overwrite one another, as
 * only their readability matters.
 */
#include "tests/common/StrictPng.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <string>

namespace Testing {
namespace {
// Built before setjmp, so a jump out of the reading skips no destructor of `error` or `row`.
struct Source {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    std::string error;
    std::vector<uint8_t> row;
};

void Read(png_structp png, png_bytep out, png_size_t n) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // `at` never exceeds the size, so this subtraction cannot wrap, whereas `at + n` might.
    if (n > source->bytes.size() - source->at) png_error(png, "read past the end of the file");
    std::copy_n(source->bytes.data() + source->at, n, out);
    source->at += n;
}

void Fail(png_structp png, png_const_charp message) {
    static_cast<Source*>(png_get_error_ptr(png))->error = message;
    // libpng requires that an error handler does not return.
    png_longjmp(png, 1);
}
}  // namespace

::testing::AssertionResult ReadsStrictly(const std::vector<uint8_t>& bytes) {
    Source source{bytes, 0, {}, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, Fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_infop end = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, &end);
        return ::testing::AssertionFailure() << "refused: " << source.error;
    }
    png_set_read_fn(png, &source, Read);
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    source.row.resize(png_get_rowbytes(png, info));
    // An interlaced picture takes several passes over all rows, a plain one a single pass.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y) png_read_row(png, source.row.data(), nullptr);
    png_read_end(png, end);
    png_destroy_read_struct(&png, &info, &end);
    if (source.at != bytes.size())
        return ::testing::AssertionFailure() << bytes.size() - source.at << " bytes after IEND";
    return ::testing::AssertionSuccess();
}

}  // namespace Testing
