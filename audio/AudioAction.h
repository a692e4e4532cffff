#pragma once
#include <functional>

namespace Pavrel::Audio {

// A callback a voice runs once: when its last play ends by itself, or when a
// fade-out reaches silence.
using AudioAction = std::function<void()>;

}  // namespace Pavrel::Audio
