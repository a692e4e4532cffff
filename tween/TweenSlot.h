#pragma once
#include <cstdint>

namespace Pavrel::Tween {

// A tween's claim on one record of the tween pool: the record's index and the
// generation it was given in. Generation 0 is never given, so an empty slot
// matches no record.
struct TweenSlot {
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace Pavrel::Tween
