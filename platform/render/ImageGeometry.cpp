#include "platform/render/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/Rect.h"
#include "platform/render/QuadBatch.h"

namespace Platform {
namespace {
constexpr float kDegrees = 0.017453292519943295f;

// A point of the image given in unit coordinates: (0,0) bottom left, (1,1) top right.
int AddUnitPoint(QuadBatch& batch, const ImageArea& area, const Affine& toScreen, SDL_Color color,
                 Vec2 unit) {
    const Vec2 local = area.min + Scale(area.size, unit);
    const Vec2 p = toScreen.Apply(local);
    return batch.AddVertex({p.x, p.y}, color, {unit.x, 1.0f - unit.y});
}

void AddUnitRect(QuadBatch& batch, const ImageArea& area, const Affine& toScreen, SDL_Color color, Vec2 lo,
                 Vec2 hi) {
    const int first = AddUnitPoint(batch, area, toScreen, color, lo);
    AddUnitPoint(batch, area, toScreen, color, {lo.x, hi.y});
    AddUnitPoint(batch, area, toScreen, color, hi);
    AddUnitPoint(batch, area, toScreen, color, {hi.x, lo.y});
    batch.AddQuad(first);
}

// Where a ray from the centre at `degrees` (clockwise from up) leaves the unit square.
Vec2 RadialEdgePoint(float degrees) {
    const float dx = std::sin(degrees * kDegrees);
    const float dy = std::cos(degrees * kDegrees);
    const float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

// A fan from the centre over the swept part of the square, with the corners it passes.
void AddRadial(QuadBatch& batch, const ImageArea& area, const Affine& toScreen, SDL_Color color, int origin,
               float amount) {
    const float start = float(((origin % 4) + 4) % 4) * 90.0f;
    const float end = start + amount * 360.0f;
    const int centre = AddUnitPoint(batch, area, toScreen, color, {0.5f, 0.5f});
    int previous = AddUnitPoint(batch, area, toScreen, color, RadialEdgePoint(start));
    // corners sit at 45 + 90k degrees
    for (float corner = std::floor((start - 45.0f) / 90.0f) * 90.0f + 135.0f; corner < end; corner += 90.0f) {
        const int next = AddUnitPoint(batch, area, toScreen, color, RadialEdgePoint(corner));
        batch.AddTriangle(centre, previous, next);
        previous = next;
    }
    const int last = AddUnitPoint(batch, area, toScreen, color, RadialEdgePoint(end));
    batch.AddTriangle(centre, previous, last);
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

void AppendImageGeometry(QuadBatch& batch, const Image& image, ImageArea area, const Affine& toScreen,
                         SDL_Color color) {
    const float amount =
        image.fillMethod == FillMethod::None ? 1.0f : std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const bool fromFar = image.fillOrigin == 1;
    switch (amount >= 1.0f ? FillMethod::None : image.fillMethod) {
        case FillMethod::Horizontal:
            AddUnitRect(batch, area, toScreen, color, {fromFar ? 1.0f - amount : 0.0f, 0.0f},
                        {fromFar ? 1.0f : amount, 1.0f});
            break;
        case FillMethod::Vertical:
            AddUnitRect(batch, area, toScreen, color, {0.0f, fromFar ? 1.0f - amount : 0.0f},
                        {1.0f, fromFar ? 1.0f : amount});
            break;
        case FillMethod::Radial360:
            AddRadial(batch, area, toScreen, color, image.fillOrigin, amount);
            break;
        case FillMethod::None:
        default:
            AddUnitRect(batch, area, toScreen, color, {0, 0}, {1, 1});
            break;
    }
}

}  // namespace Platform
