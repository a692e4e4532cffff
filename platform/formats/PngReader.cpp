/*
 * Decodes a PNG held in memory to RGBA8 through libpng. Open checks the signature, reads
 * everything ahead of the pixel data and sets up the conversions; ReadRows then hands out rows
 * from where the last call stopped. Both work on one heap-held Libpng object, whose address libpng
 * keeps for its error and read callbacks, so it must not move.
 */
#include "platform/formats/PngReader.h"

#include <png.h>

#include <cstring>

namespace Platform {

// libpng reports errors by a long jump back into the call that set its jump
// buffer: every call into it below sets one first, and no object with a
// destructor lives across it.
struct PngReader::Libpng {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    std::string message;

    // Also runs when Open gives up early, with png or info still null; libpng accepts both.
    ~Libpng() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    // The text is stored before the jump, because libpng requires an error handler not to return.
    static void Fail(png_structp png, png_const_charp message) {
        static_cast<Libpng*>(png_get_error_ptr(png))->message = message ? message : "damaged picture";
        png_longjmp(png, 1);
    }
    static void Warn(png_structp, png_const_charp) {}
    static void Read(png_structp png, png_bytep out, png_size_t size) {
        auto* self = static_cast<Libpng*>(png_get_io_ptr(png));
        // Compared with what is left, so no sum can overflow: at pos 90 of 100, a request for 12
        // fails. png_error does not return, so the copy stays in bounds.
        if (size > self->size - self->pos) png_error(png, "the picture ends early");
        std::memcpy(out, self->data + self->pos, size);
        self->pos += size;
    }
};

PngReader::PngReader() : m_png(std::make_unique<Libpng>()) {}
PngReader::~PngReader() = default;

std::unique_ptr<PngReader> PngReader::Open(const uint8_t* data, size_t size, int maxSide, std::string& error) {
    // The length test comes first because png_sig_cmp looks at 8 bytes. They are not consumed:
    // libpng reads them again from pos 0.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG picture";
        return nullptr;
    }
    std::unique_ptr<PngReader> reader(new PngReader());
    Libpng& l = *reader->m_png;
    l.data = data;
    l.size = size;
    l.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &l, Libpng::Fail, Libpng::Warn);
    l.info = l.png ? png_create_info_struct(l.png) : nullptr;
    // info is null when either creation failed, so one test covers both.
    if (!l.info) {
        error = "out of memory";
        return nullptr;
    }
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    if (setjmp(png_jmpbuf(l.png))) {
        error = l.message;
        return nullptr;
    }
    png_set_read_fn(l.png, &l, Libpng::Read);
    // the caller's limit is checked below, with its own message
    png_set_user_limits(l.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_read_info(l.png, l.info);
    png_get_IHDR(l.png, l.info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    if (w == 0 || h == 0 || w > png_uint_32(maxSide) || h > png_uint_32(maxSide)) {
        error = "picture size out of range";
        return nullptr;
    }
    // Together these bring each colour type to four 8-bit channels: 2-bit grey without tRNS widens
    // to 8 bits, becomes RGB, then gets an opaque filler byte. The filler is skipped where alpha
    // exists or tRNS supplies it.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(l.png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(l.png);
    const bool tRNS = png_get_valid(l.png, l.info, PNG_INFO_tRNS) != 0;
    if (tRNS) png_set_tRNS_to_alpha(l.png);
    if (depth == 16) png_set_strip_16(l.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(l.png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !tRNS) png_set_filler(l.png, 0xff, PNG_FILLER_AFTER);
    // pictures made for another gamma come out as sRGB, as the screen shows them
    double gamma = 0;
    if (!png_get_valid(l.png, l.info, PNG_INFO_sRGB) && png_get_gAMA(l.png, l.info, &gamma) && gamma > 0)
        png_set_gamma(l.png, PNG_DEFAULT_sRGB, gamma);
    // Must precede png_read_update_info, which fixes the row layout.
    reader->m_interlaced = png_set_interlace_handling(l.png) > 1;
    png_read_update_info(l.png, l.info);
    // ReadRows steps through its output by width * 4, so a longer row would overrun it: width 100
    // must give 400.
    if (png_get_rowbytes(l.png, l.info) != size_t(w) * 4) {
        error = "unsupported pixel layout";
        return nullptr;
    }
    reader->m_width = int(w);
    reader->m_height = int(h);
    return reader;
}

bool PngReader::ReadRows(uint8_t* out, int rows, std::string& error) {
    if (m_failed || rows < 0 || rows > RowsLeft()) {
        error = m_failed ? m_png->message : "no such rows";
        return false;
    }
    const size_t stride = size_t(m_width) * 4;
    if (m_interlaced && m_whole.empty()) {
        m_whole.resize(stride * size_t(m_height));
        std::vector<png_bytep> rowPointers(static_cast<size_t>(m_height));
        for (size_t y = 0; y < rowPointers.size(); ++y) rowPointers[y] = m_whole.data() + y * stride;
        png_bytepp pointers = rowPointers.data();
        if (setjmp(png_jmpbuf(m_png->png))) {
            m_failed = true;
            error = m_png->message;
            return false;
        }
        png_read_image(m_png->png, pointers);
    }
    if (m_interlaced) {
        std::memcpy(out, m_whole.data() + size_t(m_row) * stride, size_t(rows) * stride);
        m_row += rows;
        // The swap releases the memory, which clear() would keep.
        if (RowsLeft() == 0) std::vector<uint8_t>().swap(m_whole);
        return true;
    }
    png_structp png = m_png->png;
    // Counting in the member itself keeps the number of finished rows correct after a jump out of
    // the loop.
    int& row = m_row;
    const int end = m_row + rows;
    if (setjmp(png_jmpbuf(png))) {
        m_failed = true;
        error = m_png->message;
        return false;
    }
    for (uint8_t* at = out; row < end; ++row, at += stride) png_read_row(png, at, nullptr);
    return true;
}

}  // namespace Platform
