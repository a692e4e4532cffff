#pragma once
#include <SDL.h>

#include <optional>

#include "platform/scene/Parts.h"
#include "platform/support/Math.h"

namespace Platform {

class QuadBatch;
class Rect;

// Where an image is drawn in its rect's local space.
struct ImageArea {
    Vec2 min;
    Vec2 size;
};

// The rect itself, or with preserveAspect the sprite's proportions fitted inside
// it, placed by the rect's pivot.
ImageArea ImageAreaIn(const Image& image, const Rect& rect);

// The one local rect an image's geometry covers (cut to its sprite's block and
// its fill; empty when nothing is drawn), or none when a radial fill cuts it.
std::optional<ImageArea> ImageBlockIn(const Image& image, ImageArea area);

// Appends the triangles of an image: its area mapped to the screen by
// `toScreen` (local units to SDL pixels), cut by its fill method and amount.
// Radial fills start at the top (origin 0), right (1), bottom (2) or left (3)
// and run clockwise.
void AppendImageGeometry(QuadBatch& batch, const Image& image, ImageArea area, const Affine& toScreen,
                         SDL_Color color);

}  // namespace Platform
