#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// The motion a particle controller gives its particles. The last three have no
// behaviour of their own: their template must already carry one.
enum class ParticleType : int32_t {
    Confetti = 0,
    Dust = 1,
    Splash = 2,
    Spread = 3,
    Twinkle = 4,
    FallenLeaf = 5,
    FireFlies = 6,
    Circular = 7,
};
PLATFORM_ENUM_NAMES(ParticleType, "Confetti", "Dust", "Splash", "Spread", "Twinkle", "FallenLeaf",
                    "FireFlies", "Circular")

}  // namespace Pavrel::Pretend
