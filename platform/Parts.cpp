/*
 * Turns the ratios of screen size to reference size into one scale factor, or 1 when a side of
 * either is zero or negative.
 */
#include "platform/Parts.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float ScreenScaler::Factor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (match) {
        case ScaleMatch::Expand: return std::min(sx, sy);
        case ScaleMatch::Shrink: return std::max(sx, sy);
        case ScaleMatch::MatchWidthOrHeight:
        default: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms gives a geometric mean: ratios 2 and 0.5 at t = 0.5 give 1, not
            // 1.25.
            return std::exp2(std::log2(sx) * (1.0f - t) + std::log2(sy) * t);
        }
    }
}

}  // namespace Platform
