#pragma once

#include <vector>

#include "platform/assets/Sprite.h"

namespace Platform {
class Engine;
}

namespace Bench {

class RawFrame;

// 200 tinted, turned sprites on a 540 x 960 screen: 120 loose, 40 in a fading
// alpha group, 20 in an upright rect mask and 20 in a circular shape mask. Built
// as a node tree in the engine's active scene and as the same quads in `raw`.
void BuildSpriteScene(Platform::Engine& engine, RawFrame& raw);

// `count` upright images of 40 x 40 pixels spread over the screen, each showing
// sprites[i % sprites.size()], in the engine's active scene.
void BuildImageField(Platform::Engine& engine, const std::vector<Platform::SpritePtr>& sprites, int count);

}  // namespace Bench
