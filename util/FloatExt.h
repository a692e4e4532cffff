#pragma once
#include <span>

#include "platform/support/Math.h"

namespace Pavrel::FloatExt {

// Elements 0 and 1; missing elements read as 0.
inline Platform::Vec2 ToVector2(std::span<const float> self) {
    return {self.size() > 0 ? self[0] : 0.0f, self.size() > 1 ? self[1] : 0.0f};
}

// Elements 0 to 3 as red, green, blue, alpha; missing elements read as 0.
inline Platform::Color ToColor(std::span<const float> f) {
    auto at = [f](size_t i) { return i < f.size() ? f[i] : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
}

}  // namespace Pavrel::FloatExt
