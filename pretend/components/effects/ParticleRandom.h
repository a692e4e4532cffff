#pragma once
#include <cstdint>
#include <random>

#include "platform/support/Random.h"

namespace Pavrel::Pretend::ParticleRandom {

// A uniform integer a <= n < b; a when the range is empty (a >= b).
inline int32_t Range(std::mt19937& rng, int32_t a, int32_t b) {
    if (a >= b) return a;
    return Platform::Random::UniformInt(rng, a, b - 1);
}

// True with probability one half (a draw from [1, 3) that is 1).
inline bool Coin(std::mt19937& rng) { return Range(rng, 1, 3) == 1; }

// value, negated with probability one half.
inline int32_t Signed(std::mt19937& rng, int32_t value) { return Coin(rng) ? -value : value; }

}  // namespace Pavrel::Pretend::ParticleRandom
