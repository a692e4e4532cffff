/*
 * Loads a sheet's pixels from its file when they are absent and can drop them again to free
 * memory. A sheet without a file keeps its pixels on Release, since Load could not bring them
 * back.
 */
#include "platform/SpriteSheet.h"

#include "platform/Files.h"
#include "platform/Png.h"

namespace Platform {

bool SpriteSheet::Load(std::string* error) {
    if (HasPixels()) return true;
    if (file.empty()) {
        if (error) *error = "it has no pixels";
        return false;
    }
    const auto bytes = ReadFileBytes(file);
    if (!bytes) {
        if (error) *error = "the file cannot be read";
        return false;
    }
    auto png = DecodePng(bytes->data(), bytes->size(), error);
    if (!png) return false;
    // An atlas names its page sizes; a page that differs was not made with it.
    if ((width > 0 || height > 0) && (png->width != width || png->height != height)) {
        if (error)
            *error = "the picture is " + std::to_string(png->width) + " x " + std::to_string(png->height) +
                     ", not " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    // A sheet with no size yet takes the picture's; from then on a reload must match it.
    width = png->width;
    height = png->height;
    pixels = std::move(png->rgba);
    premultiplied = false;
    return true;
}

void SpriteSheet::Release() {
    if (file.empty()) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels);
    released = true;
}

}  // namespace Platform
