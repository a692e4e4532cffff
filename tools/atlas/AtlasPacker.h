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
// than that gets a page as large as it needs). Pages are named <prefix>-<n>.png.
// `groups` (one per input, or empty for one group) keeps pictures of different
// groups on different pages: pictures a scene uses first are paged together, so
// that a scene uploads little it does not show.
PackedAtlas PackSprites(const std::string& prefix, const std::vector<PackInput>& inputs, int maxSide,
                        const std::vector<int>& groups = {});

// The sprite names each scene of the build list names (any "sprite" value at
// any depth, also in the templates its nodes start from), in build order; empty
// when there is no build list. Included templates are left out: what they show
// (prompts, gates) may never be drawn, so their sprites keep to their folders'
// pages and are uploaded only when drawn.
std::vector<std::vector<std::string>> SceneSprites(const std::filesystem::path& scenesDir);

// Packs every picture of the folders under `spritesDir` and writes the pages
// (page-<n>.png) and one index per folder to `atlasDir`. The pictures each scene
// of `scenes` names first share pages across folders, so that a scene draws
// from few pages and uploads little it does not show; those no scene names
// keep to pages of their folder. False with `error` set when a picture cannot
// be read or a file cannot be written.
bool PackFolders(const std::filesystem::path& spritesDir, const std::vector<std::string>& folders,
                 const std::filesystem::path& atlasDir, int maxSide, std::string& error,
                 const std::vector<std::vector<std::string>>& scenes = {});

}  // namespace Tools
