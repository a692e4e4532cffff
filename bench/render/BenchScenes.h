#pragma once

namespace Platform {
class Engine;
}

namespace Bench {

class RawFrame;

// 200 tinted, turned sprites on a 540 x 960 screen: 120 loose, 40 in a fading
// alpha group, 20 in an upright rect mask and 20 in a circular shape mask. Built
// as a node tree in the engine's active scene and as the same quads in `raw`.
void BuildSpriteScene(Platform::Engine& engine, RawFrame& raw);

}  // namespace Bench
