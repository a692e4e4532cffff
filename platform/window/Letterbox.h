#pragma once
#include <algorithm>
#include <cmath>

namespace Platform {

// A drawn area inside the window, in pixels from the window's top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// The largest area of the output, centred, whose height / width lies within
// [minRatio, maxRatio]; the rest of the output is left as bars. A range of
// zeros keeps the whole output.
inline PixelRect Letterbox(int width, int height, float minRatio, float maxRatio) {
    PixelRect r{0, 0, width, height};
    if (width <= 0 || height <= 0 || minRatio <= 0.0f || maxRatio < minRatio) return r;
    const float ratio = float(height) / float(width);
    if (ratio < minRatio)
        r.w = std::clamp(int(std::lround(float(height) / minRatio)), 1, width);
    else if (ratio > maxRatio)
        r.h = std::clamp(int(std::lround(float(width) * maxRatio)), 1, height);
    r.x = (width - r.w) / 2;
    r.y = (height - r.h) / 2;
    return r;
}

}  // namespace Platform
