#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Platform {

// A decoded picture: straight-alpha RGBA8 rows, top row first.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Vec2 NaturalSize() const { return {float(width), float(height)}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Platform
