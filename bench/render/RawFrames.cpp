/*
 * Draws frames straight through SDL, as a yardstick for the scene renderer. Passes of ready quads
 * are either added by a scene builder or collected once from the engine's node tree, and Draw then
 * replays them without looking at nodes again. Plain and clipped passes go directly to the screen,
 * while faded and masked ones are first drawn into screen-sized layers and then composited. Quads
 * hold bare texture pointers, so the frame that owns the textures must live as long as they are
 * drawn.
 */
#include "bench/render/RawFrames.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/render/BlendModes.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Node.h"

namespace Bench {
namespace {
// Two triangles that share the diagonal from corner 0 to corner 2; the four corners must therefore
// go round the quad in order.
constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};

// Images of a tree as quads, in drawing order.
void CollectNode(const Platform::Node& node, float height, Platform::TextureCache& textures, TTF_Font* font,
                 SDL_Renderer* renderer, std::vector<SDL_Texture*>& owned, std::vector<RawQuad>& out) {
    // An inactive node hides its whole subtree, since the children are visited only further down.
    if (!node.ActiveSelf()) return;
    Platform::Vec2 c[4];
    node.GetRect().WorldCorners(c);
    // WorldCorners: bottom left, top left, top right, bottom right; SDL wants top left first.
    const int order[4] = {1, 2, 3, 0};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (node.image && node.image->sprite) {
        const Platform::Color& k = node.image->color;
        RawQuad q{textures.Get(node.image->sprite), {}};
        // World y grows upwards and SDL's downwards: on a 960 high screen, y = 960 becomes 0, the
        // top row.
        for (int i = 0; i < 4; ++i)
            q.corners[i] = {{c[order[i]].x, height - c[order[i]].y},
                            Platform::PremultipliedColor(k.r, k.g, k.b, k.a),
                            uv[i]};
        out.push_back(q);
    }
    if (node.text && font) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, node.text->text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_SetTextureBlendMode(t, Platform::PremultipliedBlend());
        // The quad keeps only the pointer, so the texture is handed to the frame, whose destructor
        // frees it.
        owned.push_back(t);
        // Text is centred on its node at the size it was rendered, whatever the node's own size or
        // rotation.
        const float cx = (c[0].x + c[2].x) / 2, cy = height - (c[0].y + c[2].y) / 2;
        const Platform::Color& k = node.text->color;
        out.push_back(MakeQuad(t, cx, cy, float(s->w), float(s->h), 0,
                               Platform::PremultipliedColor(k.r, k.g, k.b, k.a)));
        SDL_FreeSurface(s);
    }
    // Children follow their parent, and later siblings earlier ones, so they are drawn on top.
    for (const auto& child : node.Children())
        CollectNode(*child, height, textures, font, renderer, owned, out);
}
}  // namespace

// The position is the centre, and positive degrees turn the quad counterclockwise on the screen
// although y points down. With w = 100, h = 40 and 90 degrees, the top left corner (-50, -20)
// moves to (-20, 50), which is now the bottom left.
RawQuad MakeQuad(SDL_Texture* texture, float x, float y, float w, float h, float degrees, SDL_Color color) {
    const float rad = degrees * 0.017453292519943295f, cs = std::cos(rad), sn = std::sin(rad);
    const float dx[4] = {-w / 2, w / 2, w / 2, -w / 2}, dy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    RawQuad q{texture, {}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {{x + dx[i] * cs + dy[i] * sn, y - dx[i] * sn + dy[i] * cs}, color, uv[i]};
    return q;
}

// Reading a pixel back makes SDL submit its queued commands and wait for the result, so that a
// time taken around the call includes the drawing and not just its queueing.
void Finish(SDL_Renderer* renderer) {
    Uint32 pixel;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

void DrawWhole(Platform::SceneRenderer& renderer, SDL_Renderer* sdl, const Platform::Engine& engine) {
    renderer.Invalidate();
    renderer.DrawFrame(engine);
    Finish(sdl);
}

// The layers are as large as the screen, so a quad has the same coordinates in a layer as on the
// screen; width and height must match the output.
RawFrame::RawFrame(SDL_Renderer* renderer, int width, int height)
    : m_renderer(renderer), m_width(width), m_height(height), m_textures(renderer) {
    for (SDL_Texture*& t : m_layers)
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
}

// The renderer must still exist here, because destroying an SDL renderer frees its textures too.
RawFrame::~RawFrame() {
    for (SDL_Texture* t : m_layers) SDL_DestroyTexture(t);
    for (SDL_Texture* t : m_owned) SDL_DestroyTexture(t);
}

// Flattens both scenes into one direct pass, the persistent one last and so on top. Masks and
// alpha groups are not applied. All text uses one font size, 52 canvas units, which is 26 pixels
// on a 960 high screen; if the font does not open, text is left out.
void RawFrame::CollectTree(const Platform::Engine& engine) {
    if (TTF_WasInit() == 0) TTF_Init();
    const float scale = engine.ScreenSize().y / 1920.0f;
    TTF_Font* font = TTF_OpenFont(Platform::TextMeasure::FontFile().c_str(), int(std::lround(52 * scale)));
    RawPass pass;
    for (const Platform::Scene* s : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& root : s->Roots())
            CollectNode(*root, engine.ScreenSize().y, m_textures, font, m_renderer, m_owned, pass.quads);
    if (font) TTF_CloseFont(font);
    m_passes.push_back(std::move(pass));
}

void RawFrame::DrawQuads(const std::vector<RawQuad>& quads) {
    for (const RawQuad& q : quads) SDL_RenderGeometry(m_renderer, q.texture, q.corners, 4, kIndices, 6);
}

// Clears to full transparency, so that only what is drawn afterwards is composited. The layer
// stays the render target until the caller sets another.
void RawFrame::BeginLayer(SDL_Texture* layer) {
    SDL_SetRenderTarget(m_renderer, layer);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
}

// Texture coordinates are the bounds divided by the layer size, so each layer pixel lands on the
// same screen pixel. For x = 45 and w = 200 on a 540 wide layer they run from 45 / 540 = 0.083 to
// 245 / 540 = 0.454.
void RawFrame::Composite(SDL_Texture* layer, const SDL_Rect& b, SDL_BlendMode blend, float alpha) {
    SDL_SetTextureBlendMode(layer, blend);
    const SDL_Color c = Platform::PremultipliedColor(1, 1, 1, alpha);
    const float x0 = float(b.x), y0 = float(b.y), x1 = float(b.x + b.w), y1 = float(b.y + b.h);
    const float w = float(m_width), h = float(m_height);
    const SDL_Vertex v[4] = {{{x0, y0}, c, {x0 / w, y0 / h}},
                             {{x1, y0}, c, {x1 / w, y0 / h}},
                             {{x1, y1}, c, {x1 / w, y1 / h}},
                             {{x0, y1}, c, {x0 / w, y1 / h}}};
    SDL_RenderGeometry(m_renderer, layer, v, 4, kIndices, 6);
}

void RawFrame::Draw() {
    // Target and clip are reset first because whoever used the renderer before may have left
    // others. Nothing is presented here.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    const SDL_BlendMode premultiplied = Platform::PremultipliedBlend();
    for (const RawPass& p : m_passes) {
        switch (p.kind) {
            case RawPass::Kind::Direct:
                DrawQuads(p.quads);
                break;
            case RawPass::Kind::Clipped:
                SDL_RenderSetClipRect(m_renderer, &p.bounds);
                DrawQuads(p.quads);
                SDL_RenderSetClipRect(m_renderer, nullptr);
                break;
            case RawPass::Kind::Faded:
                // The sprites are drawn at full strength into the layer and faded once as a whole;
                // fading each one would let overlapping sprites show through each other.
                BeginLayer(m_layers[0]);
                DrawQuads(p.quads);
                SDL_SetRenderTarget(m_renderer, nullptr);
                Composite(m_layers[0], p.bounds, premultiplied, p.alpha);
                break;
            case RawPass::Kind::Masked:
                // Layer 0 gets the sprites and layer 1 the mask shape; the mask is then multiplied
                // into layer 0, and only that result goes to the screen. The clip is set again
                // after each change of target because the change can replace it.
                BeginLayer(m_layers[0]);
                SDL_RenderSetClipRect(m_renderer, &p.bounds);
                DrawQuads(p.quads);
                BeginLayer(m_layers[1]);
                SDL_RenderSetClipRect(m_renderer, &p.bounds);
                SDL_RenderGeometry(m_renderer, p.mask.texture, p.mask.corners, 4, kIndices, 6);
                SDL_SetRenderTarget(m_renderer, m_layers[0]);
                SDL_RenderSetClipRect(m_renderer, &p.bounds);
                // The multiplication touches only the bounds, which is enough because the last
                // step copies nothing outside them.
                Composite(m_layers[1], p.bounds, Platform::MaskMultiplyBlend(), 1);
                SDL_SetRenderTarget(m_renderer, nullptr);
                SDL_RenderSetClipRect(m_renderer, nullptr);
                Composite(m_layers[0], p.bounds, premultiplied, 1);
                break;
        }
    }
}

}  // namespace Bench
