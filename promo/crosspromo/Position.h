#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace CrossPromo {

// The screen edge a banner runs along.
enum class Position : int32_t { top = 0, bottom = 1, left = 2, right = 3 };
PLATFORM_ENUM_NAMES(Position, "top", "bottom", "left", "right")

}  // namespace CrossPromo
