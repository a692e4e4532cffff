/*
 * Builds the SDL blend modes for premultiplied textures and layer masks, and packs float colours
 * into matching 8-bit vertex colours.
 */
#include "platform/render/BlendModes.h"

#include <algorithm>
#include <cmath>

namespace Platform {

SDL_BlendMode PremultipliedBlend() {
    // The result is src + dst * (1 - src alpha); the source factor is one because its colour
    // already carries its alpha.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode MaskMultiplyBlend() {
    // The zero source factor drops the mask's own colour, so only its alpha counts.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Color PremultipliedColor(float r, float g, float b, float a) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Clamped before it scales the channels, so an alpha of 2 cannot brighten them.
    a = std::clamp(a, 0.0f, 1.0f);
    // For example (1, 0.5, 0, 0.5) becomes (128, 64, 0, 128).
    return {byte(r * a), byte(g * a), byte(b * a), byte(a)};
}

}  // namespace Platform
