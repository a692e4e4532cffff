#pragma once
#include "platform/window/Letterbox.h"
#include "platform/support/Math.h"

namespace App {

// The scenes are laid out for portrait screens from 4:3 to 19.5:9 (height /
// width); a frame outside that range shows bars around the game.
constexpr float kMinAspect = 1.33f;
constexpr float kMaxAspect = 2.17f;

// Where the game is laid out and drawn in a frame of that many pixels.
inline Platform::PixelRect GameArea(Platform::Vec2 frame) {
    return Platform::Letterbox(int(frame.x), int(frame.y), kMinAspect, kMaxAspect);
}

// The size of the game's screen in such a frame: what its scenes are laid out for.
inline Platform::Vec2 GameAreaSize(Platform::Vec2 frame) {
    const Platform::PixelRect area = GameArea(frame);
    return {float(area.w), float(area.h)};
}

}  // namespace App
