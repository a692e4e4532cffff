#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// Where a voice's volume is heading.
enum class AudioFadeType : int32_t { IN = 0, OUT = 1, NONE = 2 };
PLATFORM_ENUM_NAMES(AudioFadeType, "IN", "OUT", "NONE")

}  // namespace Pavrel::Audio
