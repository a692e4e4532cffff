#include "platform/render/ScreenBox.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {
// below this a transform's skew terms count as zero
constexpr float kUprightEpsilon = 1e-4f;
// how far inside an edge a pixel's centre must lie to be surely filled (rasterisers snap to 1/256 pixel or finer)
constexpr float kSnapMargin = 1.0f / 64.0f;

struct Extent {
    float x0, y0, x1, y1;
};

// Where a local rect lands on the screen, as the box around its corners.
Extent ScreenExtent(Vec2 lo, Vec2 size, const Affine& toScreen) {
    const Vec2 hi = lo + size;
    const Vec2 p[4] = {toScreen.Apply(lo), toScreen.Apply({lo.x, hi.y}), toScreen.Apply(hi),
                       toScreen.Apply({hi.x, lo.y})};
    Extent e{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Vec2& q : p) {
        e.x0 = std::min(e.x0, q.x);
        e.x1 = std::max(e.x1, q.x);
        e.y0 = std::min(e.y0, q.y);
        e.y1 = std::max(e.y1, q.y);
    }
    // keeps the arithmetic in int range for nodes far off screen (or scaled to NaN)
    auto clampPx = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0e6f, 1.0e6f); };
    return {clampPx(e.x0), clampPx(e.y0), clampPx(e.x1), clampPx(e.y1)};
}
}  // namespace

bool Upright(const Affine& m) {
    return (std::fabs(m.b) < kUprightEpsilon && std::fabs(m.c) < kUprightEpsilon) ||
           (std::fabs(m.a) < kUprightEpsilon && std::fabs(m.d) < kUprightEpsilon);
}

SDL_Rect ScreenBox(Vec2 lo, Vec2 size, const Affine& toScreen, bool round) {
    const Extent e = ScreenExtent(lo, size, toScreen);
    if (round) {
        const int ix = int(std::lround(e.x0)), iy = int(std::lround(e.y0));
        return {ix, iy, int(std::lround(e.x1)) - ix, int(std::lround(e.y1)) - iy};
    }
    const int ix = int(std::floor(e.x0)), iy = int(std::floor(e.y0));
    return {ix, iy, int(std::ceil(e.x1)) - ix, int(std::ceil(e.y1)) - iy};
}

SDL_Rect FilledBox(Vec2 lo, Vec2 size, const Affine& toScreen) {
    const Extent e = ScreenExtent(lo, size, toScreen);
    const int ix = int(std::ceil(e.x0 - 0.5f)), iy = int(std::ceil(e.y0 - 0.5f));
    return {ix, iy, int(std::ceil(e.x1 - 0.5f)) - ix, int(std::ceil(e.y1 - 0.5f)) - iy};
}

SDL_Rect CoveredBox(Vec2 lo, Vec2 size, const Affine& toScreen) {
    const Extent e = ScreenExtent(lo, size, toScreen);
    const int ix = int(std::ceil(e.x0 + kSnapMargin - 0.5f)), iy = int(std::ceil(e.y0 + kSnapMargin - 0.5f));
    const int w = int(std::floor(e.x1 - kSnapMargin - 0.5f)) + 1 - ix;
    const int h = int(std::floor(e.y1 - kSnapMargin - 0.5f)) + 1 - iy;
    return {ix, iy, std::max(w, 0), std::max(h, 0)};
}

}  // namespace Platform
