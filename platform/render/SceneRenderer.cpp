#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/BlendModes.h"
#include "platform/render/ImageGeometry.h"
#include "platform/render/ScreenBox.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace Platform {
namespace {
// frames between sweeps of textures whose sprites or labels are gone
constexpr uint64_t kSweepEveryFrames = 120;
constexpr SDL_Color kOpaqueWhite{255, 255, 255, 255};
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer),
      m_premultiplied(PremultipliedBlend()),
      m_multiply(MaskMultiplyBlend()),
      m_textures(renderer),
      m_texts(renderer),
      m_targets(renderer),
      m_batch(renderer) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::DrawFrame(const Engine& engine) {
    SDL_SetRenderTarget(m_renderer, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // A letterboxed game has bars beside its area, cleared with the rest.
    const PixelRect area = m_area.w > 0 && m_area.h > 0 ? m_area : PixelRect{0, 0, width, height};
    if (width != m_width || height != m_height || !(area == m_drawnArea)) m_items.Forget();
    m_width = width;
    m_height = height;
    m_drawnArea = area;
    m_targets.SetSize(m_width, m_height);

    // World space is screen pixels with y up; SDL's pixels run down from the top.
    const Vec2 screen = engine.ScreenSize();
    const float sx = screen.x > 0 ? float(area.w) / screen.x : 1.0f;
    const float sy = screen.y > 0 ? float(area.h) / screen.y : 1.0f;
    const float bottom = float(area.y + area.h);
    const Affine screenFromWorld{sx, 0, 0, -sy, float(area.x), bottom};
    const Affine screenFromPixels{1, 0, 0, -1, float(area.x), bottom};
    const unsigned uploads = m_textures.Uploads();
    const unsigned layouts = m_texts.Layouts();
    const unsigned glyphs = m_texts.GlyphRenders();
    m_texts.BeginFrame();
    // A frame that draws what is on screen is not drawn again.
    m_items.Begin();
    m_groups.clear();
    const SDL_Rect inArea{area.x, area.y, area.w, area.h};
    for (const Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& root : scene->Roots()) RecordNode(*root, screenFromWorld, 0, inArea);
    if (m_overlay)
        for (const auto& root : m_overlay->Roots()) RecordNode(*root, screenFromPixels, 0, inArea);
    m_items.DropCovered();
    m_targets.KeepOnly([&](const void* group) {
        return std::any_of(m_groups.begin(), m_groups.end(), [&](const GroupContent& g) { return g.group == group; });
    });
    m_drawn = !m_items.SameAsShown();
    m_stats = {};
    if (!m_drawn) return;
    FindDrawnBoxes(inArea);
    const bool whole = m_boxes.size() == 1 && SDL_RectEquals(&m_boxes[0], &inArea);
    // the clear takes the letterbox's bars too
    const SDL_Rect output{0, 0, m_width, m_height};
    ChooseUnderlay(whole, output);
    m_items.Show();
    m_batch.ResetCounters();

    m_target = {};
    m_clipApplied = false;
    SetTarget(m_base);
    // Opaque black behind everything: the frame stays opaque, whatever is drawn over it.
    if (whole && !m_copyUnderlay && (m_base.texture || !m_items.Covered(output))) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
    }
    for (const SDL_Rect& box : m_boxes) {
        SetClip(box);
        if (!whole && !m_items.Covered(box)) {
            // what the last pass queued goes first
            m_batch.Flush();
            Fill({&box, 1}, 255);
        }
        // Untextured triangles (images without a sprite) blend like the rest.
        SDL_SetRenderDrawBlendMode(m_renderer, m_premultiplied);
        for (const Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
            for (const auto& root : scene->Roots()) DrawNode(*root, screenFromWorld);
        if (m_overlay)
            for (const auto& root : m_overlay->Roots()) DrawNode(*root, screenFromPixels);
        // everything drawn lay in the underlay
        if (m_until) ReachUnderlay();
        m_stats.drawnPixels += unsigned(box.w) * unsigned(box.h);
    }
    m_batch.Flush();

    m_stats.drawCalls = m_batch.DrawCalls();
    m_stats.vertices = m_batch.Vertices();
    m_stats.textureUploads = m_textures.Uploads() - uploads;
    m_stats.textLayouts = m_texts.Layouts() - layouts;
    m_stats.glyphRenders = m_texts.GlyphRenders() - glyphs;
    m_stats.hiddenItems = unsigned(m_items.HiddenCount());
    if (++m_frames % kSweepEveryFrames == 0) {
        m_textures.Sweep();
        m_texts.Sweep();
    }
}

void SceneRenderer::Upload(const std::vector<SpritePtr>& sprites) {
    for (const SpritePtr& sprite : sprites) m_textures.Get(sprite);
}

void SceneRenderer::Warm() {
    SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
    m_targets.SetSize(m_width, m_height);
    SDL_SetRenderTarget(m_renderer, nullptr);
    m_target = {};
    m_clipApplied = false;
    SetClip({0, 0, m_width, m_height});
    SDL_SetRenderDrawBlendMode(m_renderer, m_premultiplied);
    // not a power of two across, as pictures are: drivers prepare such textures apart
    const uint8_t clear[3 * 3 * 4] = {};
    SDL_Texture* texture = MakePremultipliedTexture(m_renderer, 3, 3, clear);
    // clear vertices over clear texels: every pixel stays as it was
    const SDL_Color none{0, 0, 0, 0};
    auto quad = [&](SDL_Texture* t) {
        m_batch.Use(t);
        const int first = m_batch.AddVertex({0, 0}, none, {0, 0});
        m_batch.AddVertex({2, 0}, none, {1, 0});
        m_batch.AddVertex({2, 2}, none, {1, 1});
        m_batch.AddVertex({0, 2}, none, {0, 1});
        m_batch.AddQuad(first);
    };
    if (BeginLayer({0, 0, 2, 2})) {
        quad(texture);
        quad(nullptr);
        EndLayer(m_premultiplied, 1.0f);
    }
    quad(texture);
    quad(nullptr);
    m_batch.Flush();
    SDL_RenderFlush(m_renderer);
    if (texture) SDL_DestroyTexture(texture);
    m_stats = {};
}

void SceneRenderer::DrawNode(const Node& node, const Affine& parentToScreen) {
    if (!node.ActiveSelf()) return;
    // what comes before the underlay's end is copied from it: only the way down to that end is walked
    const bool underlaid = m_copyUnderlay && m_until && &node != m_until;
    if (underlaid && !node.IsAncestorOf(*m_until)) return;
    if (m_until == &node) ReachUnderlay();
    const Affine toScreen = parentToScreen * node.GetRect().LocalToParent();
    const AlphaGroup* group = node.alphaGroup ? &*node.alphaGroup : nullptr;
    if (group && group->alpha <= 0.0f) return;
    const float alphaBefore = m_alpha;
    bool layer = false;
    if (group && group->alpha < 1.0f) {
        // A fading group of one drawn item (and no masks) is that item drawn
        // fainter; otherwise its parts are drawn into a layer over their bounds
        // and blended down once, so that overlaps do not show through.
        Survey survey;
        SurveyNode(node, toScreen, survey);
        SDL_Rect bounds;
        if (survey.items == 0 || !SDL_IntersectRect(&survey.bounds, &m_clip, &bounds)) return;
        if (survey.items == 1 && !survey.masks) {
            m_alpha *= group->alpha;
        } else {
            LayerTargets::Kept* kept = nullptr;
            if (BlendKept(node, bounds, group->alpha, kept)) return;
            layer = BeginLayer(bounds, kept);
        }
    }
    const bool shape = node.shapeMask && node.shapeMask->enabled;
    const bool clips = shape || (node.rectMask && node.rectMask->enabled);
    if ((!shape || node.shapeMask->showGraphic) && !underlaid) DrawOwn(node, toScreen);
    if (node.ChildCount() > 0) {
        if (clips)
            DrawMasked(node, toScreen, shape);
        else
            DrawChildren(node, toScreen);
    }
    if (layer) EndLayer(m_premultiplied, group->alpha);
    m_alpha = alphaBefore;
}

void SceneRenderer::DrawForReadBack(const Engine& engine) {
    // a frame buffer that keeps its picture holds the frame already, unless it was lost
    if (m_drawn || (m_keepsFrame && m_items.Shown())) return;
    Invalidate();
    DrawFrame(engine);
}

void SceneRenderer::SurveyNode(const Node& node, const Affine& toScreen, Survey& survey) {
    const auto add = [&](const ImageArea& area) {
        const SDL_Rect box = ScreenBox(area.min, area.size, toScreen, false);
        if (survey.items++ == 0)
            survey.bounds = box;
        else
            SDL_UnionRect(&survey.bounds, &box, &survey.bounds);
    };
    if (node.image && node.image->color.a > 0.0f) add(ImageAreaIn(*node.image, node.GetRect()));
    if (node.text && !node.text->text.empty() && node.text->color.a > 0.0f)
        if (const TextLayout* t = LayoutOf(node, toScreen)) add(TextBlock(node, *t));
    if ((node.shapeMask && node.shapeMask->enabled) || (node.rectMask && node.rectMask->enabled)) survey.masks = true;
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf() || (child->alphaGroup && child->alphaGroup->alpha <= 0.0f)) continue;
        SurveyNode(*child, toScreen * child->GetRect().LocalToParent(), survey);
    }
}

bool SceneRenderer::Visible(const ImageArea& area, const Affine& toScreen) const {
    const SDL_Rect box = ScreenBox(area.min, area.size, toScreen, false);
    return SDL_HasIntersection(&box, &m_clip);
}

void SceneRenderer::DrawChildren(const Node& node, const Affine& toScreen) {
    for (const auto& child : node.Children()) DrawNode(*child, toScreen);
}

void SceneRenderer::DrawOwn(const Node& node, const Affine& toScreen) {
    if (node.image && node.image->color.a > 0.0f && !m_items.Hidden(node, DrawnItems::Kind::Image)) {
        const Image& image = *node.image;
        const ImageArea area = ImageAreaIn(image, node.GetRect());
        // Without a sprite, or with one all opaque white, an image is a plain rectangle of its colour.
        const bool plain = !image.sprite || image.sprite->region.pixels == BlockPixels::White;
        SDL_Texture* texture = !plain && Visible(area, toScreen) ? m_textures.Get(image.sprite) : nullptr;
        if (texture || (plain && Visible(area, toScreen))) {
            m_batch.Use(texture);
            const Color& c = image.color;
            AppendImageGeometry(m_batch, image, area, toScreen, PremultipliedColor(c.r, c.g, c.b, c.a * m_alpha));
        }
    }
    if (node.text && !node.text->text.empty() && node.text->color.a > 0.0f &&
        !m_items.Hidden(node, DrawnItems::Kind::Text))
        DrawText(node, toScreen);
}

// Where a label's block sits in its rect's local space: by its alignment, centred vertically.
ImageArea SceneRenderer::TextBlock(const Node& node, const TextLayout& t) const {
    const TextLabel& label = *node.text;
    const Rect& rect = node.GetRect();
    const Vec2 size = rect.Size();
    const Vec2 block{float(t.width) / t.pixelsPerUnit, float(t.height) / t.pixelsPerUnit};
    const Vec2 min = rect.LocalMin();
    const float x = label.align == TextAlign::Left    ? min.x
                    : label.align == TextAlign::Right ? min.x + size.x - block.x
                                                      : min.x + (size.x - block.x) * 0.5f;
    return {{x, min.y + (size.y - block.y) * 0.5f}, block};
}

const TextLayout* SceneRenderer::LayoutOf(const Node& node, const Affine& toScreen) {
    const float pixelsPerUnit = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    if (pixelsPerUnit <= 0.0f) return nullptr;
    const Vec2 size = node.GetRect().Size();
    return m_texts.Get(node, *node.text, pixelsPerUnit, {std::max(size.x, 0.0f), std::max(size.y, 0.0f)});
}

void SceneRenderer::DrawText(const Node& node, const Affine& toScreen) {
    const TextLayout* t = LayoutOf(node, toScreen);
    if (!t) return;
    const ImageArea block = TextBlock(node, *t);
    if (!Visible(block, toScreen)) return;
    // Block pixels (y down from its top left) to the screen.
    const float unit = 1.0f / t->pixelsPerUnit;
    Affine fromBlock = toScreen * Affine{unit, 0, 0, -unit, block.min.x, block.min.y + block.size.y};
    // Glyphs drawn at their own scale land on whole pixels, so they stay sharp.
    const float pixelsPerUnit = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    if (Upright(toScreen) && std::fabs(pixelsPerUnit / t->pixelsPerUnit - 1.0f) < 1e-3f) {
        fromBlock.tx = std::round(fromBlock.tx);
        fromBlock.ty = std::round(fromBlock.ty);
    }
    const Color& c = node.text->color;
    const SDL_Color color = PremultipliedColor(c.r, c.g, c.b, c.a * m_alpha);
    for (const GlyphQuad& q : t->quads) {
        m_batch.Use(m_texts.Page(q.page));
        const Vec2 p0 = fromBlock.Apply({q.box.x, q.box.y});
        const Vec2 p1 = fromBlock.Apply({q.box.x + q.box.w, q.box.y});
        const Vec2 p2 = fromBlock.Apply({q.box.x + q.box.w, q.box.y + q.box.h});
        const Vec2 p3 = fromBlock.Apply({q.box.x, q.box.y + q.box.h});
        const int first = m_batch.AddVertex({p0.x, p0.y}, color, q.uv0);
        m_batch.AddVertex({p1.x, p1.y}, color, {q.uv1.x, q.uv0.y});
        m_batch.AddVertex({p2.x, p2.y}, color, q.uv1);
        m_batch.AddVertex({p3.x, p3.y}, color, {q.uv0.x, q.uv1.y});
        m_batch.AddQuad(first);
    }
}

// Children clipped to the node: an upright rect mask is a clip rectangle. A
// shape mask (the image's alpha) or a turned rect mask draws the children into a
// layer, multiplies it by the mask and blends it down. An upright mask image
// whose geometry is one rect multiplies the layer directly and clears what lies
// outside that rect; any other mask is drawn into a second layer first.
void SceneRenderer::DrawMasked(const Node& node, const Affine& toScreen, bool shape) {
    const SDL_Rect clipBefore = m_clip;
    SDL_Rect bounds;
    const bool upright = Upright(toScreen);
    const bool clipOnly = !shape && upright;
    const SDL_Rect box = ScreenBox(node.GetRect().LocalMin(), node.GetRect().Size(), toScreen, clipOnly);
    if (!SDL_IntersectRect(&box, &clipBefore, &bounds)) return;
    if (clipOnly || !BeginLayer(bounds)) {
        SetClip(bounds);
        DrawChildren(node, toScreen);
        SetClip(clipBefore);
        return;
    }
    DrawChildren(node, toScreen);
    const Image* image = shape && node.image ? &*node.image : nullptr;
    SDL_Texture* texture = image && image->sprite ? m_textures.Get(image->sprite) : nullptr;
    const Image solid;
    const Image& mask = image && texture ? *image : solid;
    const ImageArea area = ImageAreaIn(mask, node.GetRect());
    const std::optional<ImageArea> block = upright ? ImageBlockIn(mask, area) : std::nullopt;
    if (block && texture) {
        MultiplyLayer(mask, *texture, area, *block, toScreen, bounds);
    } else if (BeginLayer(bounds)) {
        m_batch.Use(texture);
        AppendImageGeometry(m_batch, mask, area, toScreen, kOpaqueWhite);
        EndLayer(m_multiply, 1.0f);
    }
    EndLayer(m_premultiplied, 1.0f);
}

void SceneRenderer::MultiplyLayer(const Image& mask, SDL_Texture& texture, const ImageArea& area,
                                  const ImageArea& block, const Affine& toScreen, const SDL_Rect& bounds) {
    // the texture's blend is read as its geometry is queued: flush around the change
    m_batch.Flush();
    m_batch.Use(&texture);
    SDL_SetTextureBlendMode(&texture, m_multiply);
    AppendImageGeometry(m_batch, mask, area, toScreen, kOpaqueWhite);
    m_batch.Flush();
    SDL_SetTextureBlendMode(&texture, m_premultiplied);
    // pixels the mask's rect does not fill are cleared
    const SDL_Rect drawn = FilledBox(block.min, block.size, toScreen);
    SDL_Rect kept;
    if (!SDL_IntersectRect(&drawn, &bounds, &kept)) kept = {bounds.x, bounds.y, 0, 0};
    const SDL_Rect outside[4] = {
        {bounds.x, bounds.y, bounds.w, kept.y - bounds.y},
        {bounds.x, kept.y + kept.h, bounds.w, bounds.y + bounds.h - kept.y - kept.h},
        {bounds.x, kept.y, kept.x - bounds.x, kept.h},
        {kept.x + kept.w, kept.y, bounds.x + bounds.w - kept.x - kept.w, kept.h}};
    Fill(outside, 0);
}

// Blends a fading group's kept layer down again over these bounds if it holds
// this frame's content. Otherwise `kept` is the kept layer to draw the group
// into, all of it whatever this pass is clipped to, so that the next frames find
// it whole (none where there is no room: a layer of the pool then).
bool SceneRenderer::BlendKept(const Node& node, const SDL_Rect& bounds, float alpha, LayerTargets::Kept*& kept) {
    const auto g = std::find_if(m_groups.begin(), m_groups.end(), [&](const GroupContent& c) { return c.group == &node; });
    kept = g != m_groups.end() ? m_targets.Keep(&node) : nullptr;
    if (!kept) return false;
    SDL_Rect inside;
    if (kept->target.texture && kept->content == g->content && SDL_IntersectRect(&kept->drawn, &bounds, &inside) &&
        SDL_RectEquals(&inside, &bounds)) {
        BlendDown(kept->target, bounds, m_premultiplied, alpha);
        ++m_stats.keptLayers;
        return true;
    }
    kept->content = g->content;
    kept->drawn = g->bounds;
    if (!m_targets.Fit(*kept)) kept = nullptr;
    return false;
}

// A layer blended down over `bounds`, drawn into over the kept layer's bounds or these.
bool SceneRenderer::BeginLayer(const SDL_Rect& bounds, LayerTargets::Kept* kept) {
    const LayerTargets::Target target = kept ? kept->target : m_targets.Take();
    if (!target.texture) return false;
    const SDL_Rect& drawn = kept ? kept->drawn : bounds;
    m_layers.push_back({target, bounds, m_clip, !kept});
    SetTarget(target);
    SetClip(drawn);
    // Only the layer's bounds are cleared, drawn into and blended down.
    Fill({&drawn, 1}, 0);
    ++m_stats.layers;
    return true;
}

void SceneRenderer::EndLayer(SDL_BlendMode blend, float alpha) {
    const Layer layer = m_layers.back();
    m_layers.pop_back();
    SetTarget(m_layers.empty() ? m_base : m_layers.back().target);
    SetClip(layer.clipBefore);
    BlendDown(layer.target, layer.bounds, blend, alpha);
    if (layer.pooled) m_targets.GiveBack();
}

void SceneRenderer::BlendDown(const LayerTargets::Target& layer, const SDL_Rect& b, SDL_BlendMode blend,
                              float alpha) {
    SDL_SetTextureBlendMode(layer.texture, blend);
    const SDL_Color c = PremultipliedColor(1, 1, 1, alpha);
    const float x0 = float(b.x), y0 = float(b.y), x1 = float(b.x + b.w), y1 = float(b.y + b.h);
    const SDL_Rect& a = layer.area;
    const float u0 = float(b.x - a.x) / float(a.w), v0 = float(b.y - a.y) / float(a.h);
    const float u1 = float(b.x + b.w - a.x) / float(a.w), v1 = float(b.y + b.h - a.y) / float(a.h);
    m_batch.Use(layer.texture);
    const int first = m_batch.AddVertex({x0, y0}, c, {u0, v0});
    m_batch.AddVertex({x1, y0}, c, {u1, v0});
    m_batch.AddVertex({x1, y1}, c, {u1, v1});
    m_batch.AddVertex({x0, y1}, c, {u0, v1});
    m_batch.AddQuad(first);
    // The blend is read when the geometry is queued, and the target is taken again soon.
    m_batch.Flush();
    m_batch.Use(nullptr);
}

void SceneRenderer::Fill(std::span<const SDL_Rect> boxes, uint8_t alpha) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, alpha);
    for (const SDL_Rect& box : boxes)
        if (box.w > 0 && box.h > 0) SDL_RenderFillRect(m_renderer, &box);
    SDL_SetRenderDrawBlendMode(m_renderer, m_premultiplied);
}

void SceneRenderer::SetTarget(const LayerTargets::Target& target) {
    if (target.texture == m_target.texture) return;
    m_batch.Flush();
    SDL_SetRenderTarget(m_renderer, target.texture);
    // the output's viewport, moved to where the target starts (a target's own is its size)
    if (target.texture) {
        const SDL_Rect viewport{-target.area.x, -target.area.y, m_width, m_height};
        SDL_RenderSetViewport(m_renderer, &viewport);
    }
    m_target = target;
    m_clipApplied = false;
}

void SceneRenderer::SetClip(const SDL_Rect& clip) {
    if (m_clipApplied && SDL_RectEquals(&clip, &m_clip)) return;
    m_batch.Flush();
    // After a change of target SDL's GL renderer keeps the scissor it set for the
    // last one when handed the rectangle it set last: another one first makes it set anew.
    if (!m_clipApplied) {
        const SDL_Rect other{clip.x, clip.y, clip.w + 1, clip.h};
        SDL_RenderSetClipRect(m_renderer, &other);
    }
    SDL_RenderSetClipRect(m_renderer, &clip);
    m_clip = clip;
    m_clipApplied = true;
}

}  // namespace Platform
