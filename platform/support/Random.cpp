/*
 * Keeps one process-wide source that Word draws from, either the system device or a seeded
 * generator; NewUniqueId is built on Word. UniformInt and UniformReal use the caller's own
 * generator instead.
 */
#include "platform/support/Random.h"

#include <array>
#include <random>

namespace Platform::Random {
namespace {
struct Source {
    std::random_device device;
    std::optional<std::mt19937_64> seeded;
};

Source& TheSource() {
    static Source source;
    return source;
}
}  // namespace

// Seeding again restarts the sequence; an empty seed goes back to the device.
void Seed(std::optional<uint64_t> seed) {
    Source& s = TheSource();
    if (seed)
        s.seeded.emplace(*seed);
    else
        s.seeded.reset();
}

uint32_t Word() {
    Source& s = TheSource();
    return s.seeded ? uint32_t((*s.seeded)() >> 32) : uint32_t(s.device());
}

int32_t UniformInt(std::mt19937& rng, int32_t lo, int32_t hi) {
    if (hi < lo) return lo;
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Multiply and shift scale a 32-bit word to the span: for 1 to 6, the word 0x80000000 gives 3,
    // hence 4. The full int32 range has span 2^32, and the product still fits 64 bits.
    return int32_t(int64_t(lo) + int64_t((uint64_t(uint32_t(rng())) * span) >> 32));
}

double UniformReal(std::mt19937& rng) { return double(uint32_t(rng())) / 4294967296.0; }

uint32_t SeedOf(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

std::string NewUniqueId() {
    std::array<uint32_t, 4> words{};
    for (uint32_t& w : words) w = Word();
    // These two masks set the version digit to 4 and the top variant bits to binary 10.
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        const uint32_t byte = (words[size_t(i / 4)] >> (24 - 8 * (i % 4))) & 0xffu;
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 0xfu]);
    }
    return text;
}

}  // namespace Platform::Random
