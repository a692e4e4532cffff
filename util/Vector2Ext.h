#pragma once
#include <array>

#include "platform/support/Math.h"
#include "util/MathExtensions.h"

namespace Pavrel::Vector2Ext {

inline std::array<float, 2> ToFloats(Platform::Vec2 self) { return {self.x, self.y}; }

// Per axis: below min gives min, above max gives max.
inline Platform::Vec2 ClampVec2(Platform::Vec2 v, Platform::Vec2 min, Platform::Vec2 max) {
    return {MathExtensions::Clamp(v.x, min.x, max.x), MathExtensions::Clamp(v.y, min.y, max.y)};
}

inline bool IsEqual(Platform::Vec2 lhs, Platform::Vec2 rhs) {
    return MathExtensions::Approximately(lhs.x, rhs.x) && MathExtensions::Approximately(lhs.y, rhs.y);
}

}  // namespace Pavrel::Vector2Ext
