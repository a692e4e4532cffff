#pragma once
#include "platform/support/Math.h"

namespace Pavrel::Pretend {

// Values of the pretend toolkit.
struct Constants {
    // the smallest size, per axis, a tap area is given (canvas units)
    static constexpr Platform::Vec2 TapAreaThreshold{50.0f, 50.0f};
};

}  // namespace Pavrel::Pretend
