#pragma once
#include <bit>
#include <cstdint>

#include "util/MathExtensions.h"

namespace Pavrel::IntExt {

using MathExtensions::Flip;
using MathExtensions::GetNearestPointi;
using MathExtensions::IsWithin;
using MathExtensions::SecToString;

// Exactly one bit of the 32-bit pattern is set.
inline bool IsPowerOfTwo(int32_t x) { return std::popcount(uint32_t(x)) == 1; }

// v itself when it is a power of two; else the highest set bit of a positive v; 0 for v <= 0.
inline int32_t PrevPowerOfTwo(int32_t v) {
    if (IsPowerOfTwo(v)) return v;
    return v > 0 ? int32_t(std::bit_floor(uint32_t(v))) : 0;
}

}  // namespace Pavrel::IntExt
