#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Random {

// The one source of randomness every fresh generator and identifier draws from.
// Unseeded it reads the system's entropy; seeded (the --seed option, tests) it
// replays one fixed sequence, so a run repeats exactly.
void Seed(std::optional<uint64_t> seed);

// 32 random bits from the source.
uint32_t Word();

// A random (version 4) identifier in its usual 8-4-4-4-12 text form.
std::string NewUniqueId();

}  // namespace Platform::Random
