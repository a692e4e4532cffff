#pragma once
#include <SDL.h>

#include <vector>

#include "platform/render/TextureCache.h"

namespace Platform {
class Engine;
class SceneRenderer;
}

namespace Bench {

// A textured quad in SDL pixels, corners in order around it.
struct RawQuad {
    SDL_Texture* texture = nullptr;
    SDL_Vertex corners[4];
};

// One part of a raw frame: quads drawn straight to the screen, inside a clip
// rectangle, into a layer blended down with an alpha, or into a layer cut by a mask.
struct RawPass {
    enum class Kind { Direct, Clipped, Faded, Masked } kind = Kind::Direct;
    std::vector<RawQuad> quads;
    SDL_Rect bounds{};
    float alpha = 1.0f;
    RawQuad mask;
};

// The floor the node tree is measured against: the same quads and layers drawn
// with one SDL call per quad, no tree, no batching, nothing cached but textures.
class RawFrame {
public:
    RawFrame(SDL_Renderer* renderer, int width, int height);
    RawFrame(const RawFrame&) = delete;
    RawFrame& operator=(const RawFrame&) = delete;
    ~RawFrame();

    std::vector<RawPass>& Passes() { return m_passes; }
    Platform::TextureCache& Textures() { return m_textures; }
    // Every image and label of an engine's scenes (no layers) as one direct pass.
    void CollectTree(const Platform::Engine& engine);
    void Draw();

private:
    void DrawQuads(const std::vector<RawQuad>& quads);
    // Makes `layer` the target, cleared to transparent.
    void BeginLayer(SDL_Texture* layer);
    void Composite(SDL_Texture* layer, const SDL_Rect& bounds, SDL_BlendMode blend, float alpha);

    SDL_Renderer* m_renderer;
    int m_width;
    int m_height;
    Platform::TextureCache m_textures;
    SDL_Texture* m_layers[2];
    std::vector<SDL_Texture*> m_owned;
    std::vector<RawPass> m_passes;
};

// A quad of `texture` centred at (x, y) screen pixels (y down), turned by `degrees`.
RawQuad MakeQuad(SDL_Texture* texture, float x, float y, float w, float h, float degrees, SDL_Color color);
// Waits until the renderer has drawn everything queued: a frame ends so in the
// game (a present, or a read-back), while an offscreen present waits for nothing.
void Finish(SDL_Renderer* renderer);
// A frame of the engine's scenes drawn whole (as if nothing of it were on screen) and waited for.
void DrawWhole(Platform::SceneRenderer& renderer, SDL_Renderer* sdl, const Platform::Engine& engine);

}  // namespace Bench
