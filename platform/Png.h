#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct PngImage {
    int width = 0;
    int height = 0;
    // straight-alpha RGBA8, top row first
    std::vector<uint8_t> rgba;
};

// Decodes PNG bytes; none with `error` set for anything that is not a sane PNG.
std::optional<PngImage> DecodePng(const uint8_t* data, size_t size, std::string* error = nullptr);

}  // namespace Platform
