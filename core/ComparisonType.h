#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel {

// How an arriving id is compared with an authored pattern (StringExt::Matches).
enum class ComparisonType : int32_t { Match = 0, Contain = 1, StartsWith = 2, EndsWith = 3, NotEqual = 4 };
PLATFORM_ENUM_NAMES(ComparisonType, "Match", "Contain", "StartsWith", "EndsWith", "NotEqual")

}  // namespace Pavrel
