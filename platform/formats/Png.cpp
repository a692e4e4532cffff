#include "platform/formats/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/formats/PngReader.h"
#include "platform/jobs/Parallel.h"

namespace Platform {
std::optional<std::pair<int, int>> PngSize(const uint8_t* data, size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return std::nullopt;
    const bool sane =
        image.width > 0 && image.height > 0 && image.width <= kPngMaxSide && image.height <= kPngMaxSide;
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
        out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
        if (reader->ReadRows(out.rgba.data(), out.height, why)) return out;
    }
    if (error) *error = why;
    return std::nullopt;
}

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// raw bytes a band holds at least: below that a thread costs more than it saves
constexpr size_t kBandBytes = 128 * 1024;
// threads an encode uses at most; deflate beyond a few is bound by memory
constexpr unsigned kEncodeThreads = 8;
enum Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    Put32(out, uint32_t(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // an empty body adds nothing: crc32 given no buffer answers its initial value, 0
    if (!data.empty()) crc = crc32(crc, data.data(), uInt(data.size()));
    Put32(out, uint32_t(crc));
}

uint8_t PaethPredictor(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One row filtered into `out`, its filter byte first; `prev` is the row above (zeros above the top one).
void FilterRow(Filter filter, const uint8_t* row, const uint8_t* prev, size_t stride, size_t bpp,
               uint8_t* out) {
    out[0] = filter;
    ++out;
    if (filter == kNone) {
        std::memcpy(out, row, stride);
        return;
    }
    for (size_t i = 0; i < stride; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
        switch (filter) {
            case kNone:
                break;
            case kSub:
                out[i] = uint8_t(row[i] - a);
                break;
            case kUp:
                out[i] = uint8_t(row[i] - b);
                break;
            case kAverage:
                out[i] = uint8_t(row[i] - ((a + b) >> 1));
                break;
            case kPaeth:
                out[i] = uint8_t(row[i] - PaethPredictor(a, b, c));
                break;
        }
    }
}

// The small level tries every filter on each row and keeps the one whose bytes
// lie closest to zero (the usual heuristic). Game screens are mostly flat colour:
// at the fast level unfiltered rows pack smaller and faster than any filter
// (measured on the menu).
void FilterBest(int level, const uint8_t* row, const uint8_t* prev, size_t stride, size_t bpp, uint8_t* out,
                std::vector<uint8_t>& trial) {
    if (level <= kPngFastLevel) return FilterRow(kNone, row, prev, stride, bpp, out);
    uint64_t best = UINT64_MAX;
    trial.resize(stride + 1);
    for (Filter f : {kNone, kSub, kUp, kAverage, kPaeth}) {
        FilterRow(f, row, prev, stride, bpp, trial.data());
        uint64_t sum = 0;
        for (size_t i = 1; i <= stride; ++i) sum += uint64_t(std::abs(int(int8_t(trial[i]))));
        if (sum < best) {
            best = sum;
            std::copy(trial.begin(), trial.end(), out);
        }
    }
}

struct Band {
    int firstRow = 0, endRow = 0;
    std::vector<uint8_t> deflated;
    uLong adler = 0;
    size_t rawSize = 0;
    bool ok = false;
};

// A band of rows as raw deflate data that ends on a byte boundary, so that the
// bands joined make one stream; only the last one finishes it.
void DeflateBand(Band& band, int width, PngPixels layout, const PngRowSource& rows, int level, bool last) {
    const size_t bpp = size_t(layout), stride = size_t(width) * bpp;
    std::vector<uint8_t> raw(size_t(band.endRow - band.firstRow) * (stride + 1));
    std::vector<uint8_t> cur(stride), prev(stride, 0), trial;
    if (band.firstRow > 0) rows(band.firstRow - 1, prev.data());
    for (int y = band.firstRow; y < band.endRow; ++y) {
        rows(y, cur.data());
        FilterBest(level, cur.data(), prev.data(), stride, bpp,
                   raw.data() + size_t(y - band.firstRow) * (stride + 1), trial);
        cur.swap(prev);
    }
    band.rawSize = raw.size();
    band.adler = adler32(adler32(0, nullptr, 0), raw.data(), uInt(raw.size()));
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // a sync flush ends the band with an empty stored block of at most 6 bytes
    band.deflated.resize(deflateBound(&z, uLong(raw.size())) + 16);
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    z.next_out = band.deflated.data();
    z.avail_out = uInt(band.deflated.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = (last ? result == Z_STREAM_END : result == Z_OK && z.avail_out > 0) && z.avail_in == 0;
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
}
}  // namespace

std::vector<uint8_t> EncodePngRows(int width, int height, PngPixels layout, const PngRowSource& rows,
                                   int level) {
    std::vector<uint8_t> out;
    if (!rows || width <= 0 || height <= 0 || width > kPngMaxSide || height > kPngMaxSide) return out;
    level = std::clamp(level, 1, 9);
    const size_t stride = size_t(width) * size_t(layout);
    const int bandRows = int(std::max<size_t>(1, kBandBytes / stride));
    std::vector<Band> bands(size_t((height + bandRows - 1) / bandRows));
    for (size_t b = 0; b < bands.size(); ++b) {
        bands[b].firstRow = int(b) * bandRows;
        bands[b].endRow = std::min(height, bands[b].firstRow + bandRows);
    }
    ParallelFor(bands.size(), kEncodeThreads,
                [&](size_t b) { DeflateBand(bands[b], width, layout, rows, level, b + 1 == bands.size()); });

    std::vector<uint8_t> header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    // 8 bits per channel, truecolour with or without alpha, deflate, adaptive filters, no interlace
    header.insert(header.end(), {8, uint8_t(layout == PngPixels::Rgba ? 6 : 2), 0, 0, 0});
    // the zlib stream around the bands: its header (32 KB window, the level's hint) and the whole adler-32
    const uint8_t hint = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    uint8_t flags = uint8_t(hint << 6);
    flags = uint8_t(flags + 31 - (0x78 * 256 + flags) % 31);
    std::vector<uint8_t> data = {0x78, flags};
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
        if (!band.ok) return out;
        data.insert(data.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, z_off_t(band.rawSize));
    }
    Put32(data, uint32_t(adler));
    out.reserve(sizeof kSignature + data.size() + 64);
    out.insert(out.end(), kSignature, kSignature + sizeof kSignature);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", data);
    PutChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, PngPixels layout, int level) {
    if (!pixels) return {};
    const size_t stride = size_t(std::max(width, 0)) * size_t(layout);
    return EncodePngRows(
        width, height, layout,
        [&](int y, uint8_t* row) { std::memcpy(row, pixels + stride * size_t(y), stride); }, level);
}

}  // namespace Platform
