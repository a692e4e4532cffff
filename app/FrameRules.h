#pragma once

namespace App {

// What every form of the game's frame loop (the desktop's, the page's) keeps to.

// the step of a repeatable run (headless, or a page given frames or a script), seconds
constexpr float kFixedDt = 1.0f / 60.0f;
// the longest step a stalled frame may take, so nothing leaps across the screen
constexpr float kMaxDt = 0.1f;
// the scenes are laid out for portrait screens from 4:3 to 19.5:9 (height / width);
// a window outside that range shows bars beside the game
constexpr float kMinAspect = 1.33f;
constexpr float kMaxAspect = 2.17f;

}  // namespace App
