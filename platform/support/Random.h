#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace Platform::Random {

// The one source of randomness every fresh generator and identifier draws from.
// Unseeded it reads the system's entropy; seeded (the --seed option, tests) it
// replays one fixed sequence, so a run repeats exactly.
void Seed(std::optional<uint64_t> seed);

// 32 random bits from the source.
uint32_t Word();

// Draws that give the same numbers from one generator whichever standard library
// the game is built with (the desktop's and the page's differ, and their
// distributions are their own): an integer in [lo, hi] (lo when hi < lo), and a
// real in [0, 1).
int32_t UniformInt(std::mt19937& rng, int32_t lo, int32_t hi);
double UniformReal(std::mt19937& rng);
// A 32-bit seed made from text alike everywhere (FNV-1a; std::hash is the library's own).
uint32_t SeedOf(std::string_view text);

// A random (version 4) identifier in its usual 8-4-4-4-12 text form.
std::string NewUniqueId();

}  // namespace Platform::Random
