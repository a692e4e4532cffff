#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Tween {

// Chunks all at once, or one after another in request order.
enum class TweenerType : int32_t { Simultaneous = 0, StepByStep = 1 };
PLATFORM_ENUM_NAMES(TweenerType, "Simultaneous", "StepByStep")

}  // namespace Pavrel::Tween
