#pragma once
#include <SDL.h>

#include "platform/support/Math.h"

namespace Platform {

// Whether a transform turns nothing: its skew terms are zero (upright, pixel-aligned drawing).
bool Upright(const Affine& m);

// The screen box around a local rect: `round` for clip rectangles (pixels whose
// centres lie inside), otherwise widened to whole pixels.
SDL_Rect ScreenBox(Vec2 lo, Vec2 size, const Affine& toScreen, bool round);

// The pixels an upright quad over a local rect fills: centres inside, a centre
// on the left or top edge in, on the right or bottom edge out.
SDL_Rect FilledBox(Vec2 lo, Vec2 size, const Affine& toScreen);

// The pixels an unturned quad over a local rect surely fills: centres inside by
// more than the rasteriser's snapping. Only for transforms whose skew terms are zero.
SDL_Rect CoveredBox(Vec2 lo, Vec2 size, const Affine& toScreen);

}  // namespace Platform
