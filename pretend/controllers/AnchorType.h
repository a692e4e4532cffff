#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// Where a generated area sits vertically within its reference's height.
enum class AnchorType : int32_t { Center = 0, Top = 1, Bottom = 2 };
PLATFORM_ENUM_NAMES(AnchorType, "Center", "Top", "Bottom")

}  // namespace Pavrel::Pretend
