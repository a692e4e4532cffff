/*
 * Converts colours between float channels, bytes and hexadecimal text. Text is read into floats by
 * HexToColor, and floats go back to text through ToColor32 and then ColorToHex, so clamping and
 * rounding happen only on the way to bytes.
 */
#include "util/ColorExt.h"

#include <cmath>

#include "platform/support/Log.h"
#include "util/MathExtensions.h"

namespace Pavrel::ColorExt {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void EraseAll(std::string& s, std::string_view what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// Clamping comes first because converting an out-of-range float to uint8_t is undefined; 0.5 gives
// 127.5, which rounds to 128.
uint8_t Channel(float v) { return uint8_t(std::nearbyint(MathExtensions::Clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::string ColorToHex(Color32 color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(8);
    for (uint8_t c : {color.r, color.g, color.b, color.a}) {
        // The high four bits come first, so 0x3C is written as "3C".
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xf]);
    }
    return out;
}

Platform::Color HexToColor(std::string_view hex) {
    std::string text(hex);
    EraseAll(text, "0x");
    EraseAll(text, "#");
    // Any length other than eight reads just the first three pairs, so a seventh digit is ignored.
    const size_t pairs = text.size() == 8 ? 4 : 3;
    float channels[4] = {1, 1, 1, 1};
    bool ok = text.size() >= 6;
    for (size_t i = 0; ok && i < pairs; ++i) {
        const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        // "80" becomes 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        if (ok) channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    if (!ok) {
        Platform::Log::Error("\"" + std::string(hex) + "\" is not a hexadecimal colour");
        return {};
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// "#FF8000" with alpha 0.5 gives "FF800080"; unreadable text gives white with the new alpha.
std::string ColorWithNewAlpha(std::string_view hex, float alpha) {
    Platform::Color c = HexToColor(hex);
    c.a = alpha;
    return ColorToHex(ToColor32(c));
}

bool SetChannels(Platform::Color& color, std::span<const float> rgba) {
    float* channels[4] = {&color.r, &color.g, &color.b, &color.a};
    bool changed = false;
    for (size_t i = 0; i < rgba.size() && i < 4; ++i) {
        // The comparison must come before the write below, and an earlier change is kept.
        changed = changed || *channels[i] != rgba[i];
        *channels[i] = rgba[i];
    }
    return changed;
}

Color32 ToColor32(Platform::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

}  // namespace Pavrel::ColorExt
