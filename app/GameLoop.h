#pragma once

namespace Platform {
class Engine;
}

namespace App {

struct Options;

// Runs frames until the game quits or --frames is reached: in a window when a
// display can be opened, otherwise (or with --headless) offscreen at a fixed
// step for a few seconds, ending with a screenshot. Returns the exit code.
int RunGame(Platform::Engine& engine, const Options& options);

}  // namespace App
