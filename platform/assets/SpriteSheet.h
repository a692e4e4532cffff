#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class PngReader;

// Pixels that sprites are cut from: an atlas page, one picture file, or pixels
// made at run time. RGBA8 rows, top row first, straight alpha unless
// premultiplied ahead of the upload (sheets read from files only). A sheet read from
// a file drops its pixels once they are on the GPU and reads the file again
// should another renderer need them.
struct SpriteSheet {
    // tells this sheet from every other of the run, one made later at its address too
    uint64_t serial = NextSerial();
    // the file the pixels come from; empty for pixels made at run time
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    // the pixels went to the GPU and were dropped: loading ahead leaves them be
    bool released = false;
    bool premultiplied = false;

    bool HasPixels() const { return width > 0 && height > 0 && pixels.size() >= size_t(width) * size_t(height) * 4; }
    // Decodes the file when the pixels are not in memory; false (with `error`) when it cannot.
    bool Load(std::string* error = nullptr);
    // Reads the file into `bytes` and opens it for decoding by rows (the reader
    // reads from `bytes`); none (with `error`) when it cannot be read, is no
    // picture or is not the size an atlas names.
    std::unique_ptr<PngReader> OpenFile(std::vector<uint8_t>& bytes, std::string* error) const;
    // Drops the pixels of a sheet that can be read again from its file and hands
    // them back (nothing for pixels made at run time), so that the caller chooses
    // where their memory is given back.
    std::vector<uint8_t> Release();
    static uint64_t NextSerial();
};

// What every pixel of a sprite's block (and the copy of its edge around it) is:
// anything, fully opaque, or opaque white. The renderer lets an opaque block
// hide what lies under it and draws a white one as a plain rectangle of its colour.
enum class BlockPixels : uint8_t { Mixed, Opaque, White };

// Where a sprite's pixels lie on its sheet (pixels, top-left origin) and where
// that trimmed block sits inside the sprite's own area.
struct SheetRegion {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int trimX = 0;
    int trimY = 0;
    BlockPixels pixels = BlockPixels::Mixed;
};

}  // namespace Platform
