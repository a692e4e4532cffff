#pragma once
#include <functional>

namespace Platform {
class Engine;
}

namespace App {

struct Options;
class ProcessEnd;

// What RunGame returns when the first scene cannot be loaded: no exit code of
// its own, so that the caller says so (other faults, a bad script, exit with 2).
constexpr int kFirstSceneFailed = -1;

// Loads the first scene (beside opening the window, which takes as long), then
// runs frames until the game quits or --frames is reached: in a window when a
// display can be opened, otherwise (or with --headless) offscreen at a fixed
// step for a few seconds, ending with a screenshot. Returns the exit code once
// every file is written; the window and the sound device are left to `end`.
int RunGame(Platform::Engine& engine, const Options& options, const std::function<bool()>& loadFirstScene,
            ProcessEnd& end);

}  // namespace App
