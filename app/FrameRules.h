#pragma once

namespace App {

// What every form of the game's frame loop (the desktop's, the page's) keeps to.

// the step of a repeatable run (headless, or a page given frames or a script), seconds
constexpr float kFixedDt = 1.0f / 60.0f;
// the longest step a stalled frame may take, so nothing leaps across the screen
constexpr float kMaxDt = 0.1f;

}  // namespace App
