#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/SpriteAtlas.h"

namespace Tools {

// One picture to pack: straight-alpha RGBA8 rows, top first.
struct PackInput {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Packed pages ready to write: the index and each page's RGBA8 pixels.
struct PackedAtlas {
    Platform::SpriteAtlas index;
    std::vector<std::vector<uint8_t>> pages;
};

// Trims each picture to its visible block (plus a clear pixel where it was
// trimmed), pads each block with a copy of its edge, and packs the blocks onto
// as few and as small pages as fit, no side beyond `maxSide` (a picture larger
// than that gets a page as large as it needs). Pages are named <folder>-<n>.png.
PackedAtlas PackSprites(const std::string& folder, const std::vector<PackInput>& inputs, int maxSide);

// Packs every picture of <spritesDir>/<folder> and writes the index and pages to
// <atlasDir>; false with `error` set when a picture cannot be read or a file
// cannot be written.
bool PackFolder(const std::filesystem::path& spritesDir, const std::string& folder,
                const std::filesystem::path& atlasDir, int maxSide, std::string& error);

}  // namespace Tools
