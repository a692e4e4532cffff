#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Reads a PNG's rows a band at a time as straight-alpha RGBA8, top row first, so
// that a picture can go to the GPU without ever being whole in memory. Any PNG
// layout (palette, grey, 16 bits, transparency chunk) comes out as RGBA8;
// interlaced pictures are decoded whole at the first read (they cannot be read
// by rows). The bytes must outlive the reader.
class PngReader {
public:
    // None with `error` set for anything that is not a PNG or is wider or taller
    // than `maxSide` (checked before any pixel is allocated).
    static std::unique_ptr<PngReader> Open(const uint8_t* data, size_t size, int maxSide, std::string& error);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int RowsLeft() const { return m_height - m_row; }
    // The next `rows` rows (at most RowsLeft()) into `out`, Width() * 4 bytes
    // each; false with `error` set on a damaged picture, after which nothing more is read.
    bool ReadRows(uint8_t* out, int rows, std::string& error);

private:
    struct Libpng;
    PngReader();

    std::unique_ptr<Libpng> m_png;
    int m_width = 0;
    int m_height = 0;
    int m_row = 0;
    // an interlaced picture, decoded whole at the first read
    std::vector<uint8_t> m_whole;
    bool m_interlaced = false;
    bool m_failed = false;
};

}  // namespace Platform
