#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/support/Math.h"

namespace Pavrel {

// A colour of 8 bits per channel.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

namespace ColorExt {

// "RRGGBBAA" in upper-case hexadecimal.
std::string ColorToHex(Color32 color);
// Reads "RRGGBB" or "RRGGBBAA" after removing every "0x" and "#"; alpha is 1 unless
// the text is exactly eight digits. Text that is too short or not hexadecimal gives
// an error line and opaque white.
Platform::Color HexToColor(std::string_view hex);
// The hex colour with its alpha replaced, back as "RRGGBBAA".
std::string ColorWithNewAlpha(std::string_view hex, float alpha);
// Channels clamped into 0..1, times 255, rounded with halves to even.
Color32 ToColor32(Platform::Color color);
// Component i <- rgba[i] for each given index (at most four); the others keep theirs.
// True when some component took a different value.
bool SetChannels(Platform::Color& color, std::span<const float> rgba);
inline std::array<float, 4> ToFloats(Platform::Color col) { return {col.r, col.g, col.b, col.a}; }

}  // namespace ColorExt
}  // namespace Pavrel
