#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Tween {

// To: the entry's value is the segment's end; By: it is added to the previous end.
enum class TweenType : int32_t { To = 0, By = 1 };
PLATFORM_ENUM_NAMES(TweenType, "To", "By")

enum class Loop : int32_t { Restart = 0, Yoyo = 1 };
PLATFORM_ENUM_NAMES(Loop, "Restart", "Yoyo")

// Which part of a node a tween works on.
enum class TargetType : int32_t { Image = 0, AlphaGroup = 1, Rect = 2, Text = 3 };
PLATFORM_ENUM_NAMES(TargetType, "Image", "AlphaGroup", "Rect", "Text")

}  // namespace Pavrel::Tween
