/*
 * Fills a sheet's pixels from its file and hands them back once they are no longer needed. Load
 * gets a reader from OpenFile and changes the sheet after all rows have been read, so a failure
 * leaves it as it was.
 */
#include "platform/assets/SpriteSheet.h"

#include <atomic>
#include <utility>

#include "platform/formats/Png.h"
#include "platform/formats/PngReader.h"
#include "platform/storage/Files.h"

namespace Platform {

uint64_t SpriteSheet::NextSerial() {
    // Atomic, so that sheets made on different threads get different numbers.
    static std::atomic<uint64_t> next{1};
    return next++;
}

bool SpriteSheet::Load(std::string* error) {
    if (HasPixels()) return true;
    std::vector<uint8_t> bytes;
    const auto reader = OpenFile(bytes, error);
    if (!reader) return false;
    std::vector<uint8_t> rgba(size_t(reader->Width()) * size_t(reader->Height()) * 4);
    std::string why;
    if (!reader->ReadRows(rgba.data(), reader->Height(), why)) {
        if (error) *error = why;
        return false;
    }
    width = reader->Width();
    height = reader->Height();
    pixels = std::move(rgba);
    // Fresh rows have straight alpha, so a sheet loaded again after Release must be premultiplied
    // again.
    premultiplied = false;
    return true;
}

std::unique_ptr<PngReader> SpriteSheet::OpenFile(std::vector<uint8_t>& bytes, std::string* error) const {
    std::string why;
    std::unique_ptr<PngReader> reader;
    if (file.empty()) {
        why = "it has no pixels";
    } else if (auto read = ReadFileBytes(file); !read) {
        why = "the file cannot be read";
    } else {
        // The caller owns the buffer and must keep it unchanged for as long as the reader is used.
        bytes = std::move(*read);
        reader = PngReader::Open(bytes.data(), bytes.size(), kPngMaxSide, why);
    }
    // An atlas names its page sizes; a page that differs was not made with it.
    if (reader && (width > 0 || height > 0) && (reader->Width() != width || reader->Height() != height)) {
        why = "the picture is " + std::to_string(reader->Width()) + " x " + std::to_string(reader->Height()) +
              ", not " + std::to_string(width) + " x " + std::to_string(height);
        reader.reset();
    }
    if (!reader && error) *error = why;
    return reader;
}

std::vector<uint8_t> SpriteSheet::Release() {
    if (file.empty()) return {};
    released = true;
    // Width and height stay set, so HasPixels turns false and a later Load accepts just a picture
    // of the same size.
    return std::exchange(pixels, {});
}

}  // namespace Platform
