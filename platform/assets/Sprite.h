#pragma once
#include <memory>
#include <string>

#include "platform/assets/SpriteSheet.h"
#include "platform/support/Math.h"

namespace Platform {

// A picture at its native size, drawn from a region of a sheet. Atlas sprites
// are trimmed: the region holds only their visible block, the rest of their
// native area is clear.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::shared_ptr<SpriteSheet> sheet;
    SheetRegion region;

    Vec2 NaturalSize() const { return {float(width), float(height)}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Platform
