#include "platform/render/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/render/QuadBatch.h"
#include "platform/scene/Rect.h"

namespace Platform {
namespace {
constexpr float kDegrees = 0.017453292519943295f;

// Points of the image are given in unit coordinates: (0,0) bottom left, (1,1)
// top right of its whole native area. A trimmed sprite has pixels only in
// [lo, hi]; geometry is cut to that block so that nothing samples its
// neighbours on the sheet.
struct Mapping {
    const ImageArea& area;
    const Affine& toScreen;
    SDL_Color color;
    Vec2 lo{0, 0};
    Vec2 hi{1, 1};
    // sheet uv = uvOrigin + (unit.x, -unit.y) * uvScale
    Vec2 uvOrigin{0, 1};
    Vec2 uvScale{1, 1};

    bool Trimmed() const { return lo.x > 0 || lo.y > 0 || hi.x < 1 || hi.y < 1; }

    int Add(QuadBatch& batch, Vec2 unit) const {
        const Vec2 p = toScreen.Apply(area.min + Scale(area.size, unit));
        return batch.AddVertex({p.x, p.y}, color,
                               {uvOrigin.x + unit.x * uvScale.x, uvOrigin.y - unit.y * uvScale.y});
    }
};

Mapping MappingOf(const Image& image, const ImageArea& area, const Affine& toScreen, SDL_Color color) {
    Mapping m{area, toScreen, color};
    const Sprite* s = image.sprite.get();
    if (!s || !s->sheet || s->width <= 0 || s->height <= 0 || s->sheet->width <= 0 || s->sheet->height <= 0)
        return m;
    const SheetRegion& r = s->region;
    const float w = float(s->width), h = float(s->height);
    const float sw = float(s->sheet->width), sh = float(s->sheet->height);
    m.lo = {float(r.trimX) / w, 1.0f - float(r.trimY + r.h) / h};
    m.hi = {float(r.trimX + r.w) / w, 1.0f - float(r.trimY) / h};
    m.uvOrigin = {float(r.x - r.trimX) / sw, float(r.y - r.trimY + s->height) / sh};
    m.uvScale = {w / sw, h / sh};
    return m;
}

void AddUnitRect(QuadBatch& batch, const Mapping& m, Vec2 lo, Vec2 hi) {
    lo = {std::max(lo.x, m.lo.x), std::max(lo.y, m.lo.y)};
    hi = {std::min(hi.x, m.hi.x), std::min(hi.y, m.hi.y)};
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    const int first = m.Add(batch, lo);
    m.Add(batch, {lo.x, hi.y});
    m.Add(batch, hi);
    m.Add(batch, {hi.x, lo.y});
    batch.AddQuad(first);
}

// A triangle cut to the mapping's block, as a fan; a triangle holds at most
// seven corners once cut by four edges.
void AddClippedTriangle(QuadBatch& batch, const Mapping& m, Vec2 a, Vec2 b, Vec2 c) {
    std::array<Vec2, 8> poly{a, b, c}, next{};
    size_t count = 3;
    // keep the side where (p[axis] - bound) * sign >= 0
    const struct {
        int axis;
        float bound;
        float sign;
    } edges[4] = {{0, m.lo.x, 1}, {0, m.hi.x, -1}, {1, m.lo.y, 1}, {1, m.hi.y, -1}};
    for (const auto& e : edges) {
        size_t n = 0;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 p = poly[i], q = poly[(i + 1) % count];
            const float dp = ((e.axis ? p.y : p.x) - e.bound) * e.sign;
            const float dq = ((e.axis ? q.y : q.x) - e.bound) * e.sign;
            if (dp >= 0) next[n++] = p;
            if ((dp >= 0) != (dq >= 0)) {
                const float t = dp / (dp - dq);
                next[n++] = p + (q - p) * t;
            }
        }
        poly = next;
        count = n;
        if (count < 3) return;
    }
    const int first = m.Add(batch, poly[0]);
    int previous = m.Add(batch, poly[1]);
    for (size_t i = 2; i < count; ++i) {
        const int v = m.Add(batch, poly[i]);
        batch.AddTriangle(first, previous, v);
        previous = v;
    }
}

// Where a ray from the centre at `degrees` (clockwise from up) leaves the unit square.
Vec2 RadialEdgePoint(float degrees) {
    const float dx = std::sin(degrees * kDegrees);
    const float dy = std::cos(degrees * kDegrees);
    const float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

// A fan from the centre over the swept part of the square, with the corners it passes.
void AddRadial(QuadBatch& batch, const Mapping& m, int origin, float amount) {
    const float start = float(((origin % 4) + 4) % 4) * 90.0f;
    const float end = start + amount * 360.0f;
    const bool trimmed = m.Trimmed();
    const Vec2 centre{0.5f, 0.5f};
    const int centreIndex = trimmed ? -1 : m.Add(batch, centre);
    Vec2 previous = RadialEdgePoint(start);
    int previousIndex = trimmed ? -1 : m.Add(batch, previous);
    auto sweepTo = [&](Vec2 point) {
        if (trimmed) {
            AddClippedTriangle(batch, m, centre, previous, point);
        } else {
            const int next = m.Add(batch, point);
            batch.AddTriangle(centreIndex, previousIndex, next);
            previousIndex = next;
        }
        previous = point;
    };
    // corners sit at 45 + 90k degrees
    for (float corner = std::floor((start - 45.0f) / 90.0f) * 90.0f + 135.0f; corner < end; corner += 90.0f)
        sweepTo(RadialEdgePoint(corner));
    sweepTo(RadialEdgePoint(end));
}
}  // namespace

ImageArea ImageAreaIn(const Image& image, const Rect& rect) {
    ImageArea area{rect.LocalMin(), rect.Size()};
    if (!image.preserveAspect || !image.sprite || image.sprite->width <= 0 || image.sprite->height <= 0 ||
        area.size.x <= 0 || area.size.y <= 0)
        return area;
    const float spriteRatio = float(image.sprite->width) / float(image.sprite->height);
    const Vec2 pivot = rect.Pivot();
    if (area.size.x / area.size.y > spriteRatio) {
        const float w = area.size.y * spriteRatio;
        area.min.x += (area.size.x - w) * pivot.x;
        area.size.x = w;
    } else {
        const float h = area.size.x / spriteRatio;
        area.min.y += (area.size.y - h) * pivot.y;
        area.size.y = h;
    }
    return area;
}

namespace {
float FillAmount(const Image& image) {
    return image.fillMethod == FillMethod::None ? 1.0f : std::clamp(image.fillAmount, 0.0f, 1.0f);
}

// The unit block a straight fill keeps: all of it unless cut along one axis.
void FillBlock(const Image& image, float amount, Vec2& lo, Vec2& hi) {
    const bool fromFar = image.fillOrigin == 1;
    lo = {0, 0}, hi = {1, 1};
    if (amount >= 1.0f) return;
    if (image.fillMethod == FillMethod::Horizontal)
        lo.x = fromFar ? 1.0f - amount : 0.0f, hi.x = fromFar ? 1.0f : amount;
    else if (image.fillMethod == FillMethod::Vertical)
        lo.y = fromFar ? 1.0f - amount : 0.0f, hi.y = fromFar ? 1.0f : amount;
}

bool RadialCut(const Image& image, float amount) {
    return amount < 1.0f && image.fillMethod == FillMethod::Radial360;
}
}  // namespace

std::optional<ImageArea> ImageBlockIn(const Image& image, ImageArea area) {
    const float amount = FillAmount(image);
    if (RadialCut(image, amount) && amount > 0.0f) return std::nullopt;
    if (amount <= 0.0f) return ImageArea{area.min, {0, 0}};
    const Affine local{};  // only the block is read, never a point
    const Mapping m = MappingOf(image, area, local, SDL_Color{});
    Vec2 lo, hi;
    FillBlock(image, amount, lo, hi);
    lo = {std::max(lo.x, m.lo.x), std::max(lo.y, m.lo.y)};
    hi = {std::min(hi.x, m.hi.x), std::min(hi.y, m.hi.y)};
    if (lo.x >= hi.x || lo.y >= hi.y) return ImageArea{area.min, {0, 0}};
    return ImageArea{area.min + Scale(area.size, lo), Scale(area.size, hi - lo)};
}

void AppendImageGeometry(QuadBatch& batch, const Image& image, ImageArea area, const Affine& toScreen,
                         SDL_Color color) {
    const float amount = FillAmount(image);
    if (amount <= 0.0f) return;
    const Mapping m = MappingOf(image, area, toScreen, color);
    if (RadialCut(image, amount)) {
        AddRadial(batch, m, image.fillOrigin, amount);
        return;
    }
    Vec2 lo, hi;
    FillBlock(image, amount, lo, hi);
    AddUnitRect(batch, m, lo, hi);
}

}  // namespace Platform
