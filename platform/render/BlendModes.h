#pragma once
#include <SDL.h>

namespace Platform {

// Every texture holds premultiplied colour, so one blend serves pictures, text
// and layers alike, and linear filtering leaves no dark fringes at soft edges.
SDL_BlendMode PremultipliedBlend();
// Keeps the destination where the source is opaque and clears it where the
// source is transparent: dst *= src alpha (applying a mask to a layer).
SDL_BlendMode MaskMultiplyBlend();

// A colour as a premultiplied vertex colour; values outside 0..1 are clamped.
SDL_Color PremultipliedColor(float r, float g, float b, float a);

}  // namespace Platform
