#pragma once
#include <filesystem>
#include <vector>

#include "platform/assets/Resources.h"

namespace Bench {

// A content folder of `count` different 64 x 64 sprites (discs of distinct
// colours and sizes) in sprites/mix/, packed into an atlas when `packed`:
// the same pictures drawn from one page or from a texture each.
std::filesystem::path MakeSpriteSet(const std::filesystem::path& dir, int count, bool packed);

// Its sprites, "mix/s00" onwards.
std::vector<Platform::SpritePtr> LoadSpriteSet(Platform::Resources& resources, int count);

}  // namespace Bench
