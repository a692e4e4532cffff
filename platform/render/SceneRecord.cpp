// The renderer's record of what a frame draws (see DrawnItems), and where a
// frame that changed a little is drawn again.
#include "platform/render/BlendModes.h"
#include "platform/render/ImageGeometry.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/ScreenBox.h"
#include "platform/scene/Node.h"

namespace Platform {

// A frame buffer that keeps its picture is drawn again only where the frame
// changed, in a pass clipped to each box of the damage, while those cover at
// most half the frame (more is drawn whole: clipping saves little then).
void SceneRenderer::FindDrawnBoxes(const SDL_Rect& whole) {
    m_boxes.assign(1, whole);
    const std::vector<SDL_Rect>* damage = m_keepsFrame ? m_items.Damage() : nullptr;
    if (!damage) return;
    m_boxes.clear();
    int64_t area = 0;
    for (const SDL_Rect& box : *damage) {
        SDL_Rect in;
        if (!SDL_IntersectRect(&box, &whole, &in)) continue;
        m_boxes.push_back(in);
        area += int64_t(in.w) * in.h;
    }
    if (area * 2 > int64_t(whole.w) * whole.h) m_boxes.assign(1, whole);
}

// The items DrawNode would draw, with what decides their pixels: `context` is
// the digest of the masks and fading groups around them, `clip` what they are cut to.
void SceneRenderer::RecordNode(const Node& node, const Affine& parentToScreen, uint64_t context,
                               const SDL_Rect& clip) {
    if (!node.ActiveSelf()) return;
    const Affine toScreen = parentToScreen * node.GetRect().LocalToParent();
    const AlphaGroup* group = node.alphaGroup ? &*node.alphaGroup : nullptr;
    if (group && group->alpha <= 0.0f) return;
    size_t first = 0;
    bool layered = false;
    const bool faded = group && group->alpha < 1.0f;
    SDL_Rect bounds;
    if (faded) {
        Survey survey;
        SurveyNode(node, toScreen, survey);
        if (survey.items == 0 || !SDL_IntersectRect(&survey.bounds, &clip, &bounds)) return;
        // One item is drawn fainter. More go through a layer, which holds the
        // same pixels while its items are the same: the alpha it is blended
        // down with is mixed into their digests after they are known.
        layered = survey.items > 1 || survey.masks;
        if (layered) {
            first = m_items.Count();
            context = Digest(context).Add(&node).Add(bounds).Value();
        } else {
            context = Digest(context).Add(&node).Add(group->alpha).Value();
        }
    }
    const Node* entryBefore = m_layerEntry;
    if (faded && !m_layerEntry) m_layerEntry = &node;
    RecordContent(node, toScreen, context, clip);
    m_layerEntry = entryBefore;
    if (!layered) return;
    m_groups.push_back({&node, m_items.DigestOf(first, m_items.Count()), bounds});
    m_items.MixFrom(first, Digest().Add(group->alpha).Value());
}

void SceneRenderer::RecordContent(const Node& node, const Affine& toScreen, uint64_t context, const SDL_Rect& clip) {
    const bool shape = node.shapeMask && node.shapeMask->enabled;
    const bool clips = shape || (node.rectMask && node.rectMask->enabled);
    if (!shape || node.shapeMask->showGraphic) RecordOwn(node, toScreen, context, clip);
    if (node.ChildCount() == 0) return;
    if (!clips) {
        for (const auto& child : node.Children()) RecordNode(*child, toScreen, context, clip);
        return;
    }
    // as DrawMasked: children cut to the mask's box, and through a shape or turned mask by its picture
    const bool clipOnly = !shape && Upright(toScreen);
    const SDL_Rect box = ScreenBox(node.GetRect().LocalMin(), node.GetRect().Size(), toScreen, clipOnly);
    SDL_Rect bounds;
    if (!SDL_IntersectRect(&box, &clip, &bounds)) return;
    Digest inner(context);
    inner.Add(&node).Add(bounds);
    if (!clipOnly) {
        AddPlacement(inner, toScreen);
        AddImage(inner, node);
    }
    const Node* entryBefore = m_layerEntry;
    if (!clipOnly && !m_layerEntry) m_layerEntry = &node;
    for (const auto& child : node.Children()) RecordNode(*child, toScreen, inner.Value(), bounds);
    m_layerEntry = entryBefore;
}

void SceneRenderer::RecordOwn(const Node& node, const Affine& toScreen, uint64_t context, const SDL_Rect& clip) {
    SDL_Rect box;
    if (node.image && node.image->color.a > 0.0f) {
        const ImageArea area = ImageAreaIn(*node.image, node.GetRect());
        const SDL_Rect extent = ScreenBox(area.min, area.size, toScreen, false);
        if (SDL_IntersectRect(&extent, &clip, &box)) {
            Digest d(context);
            AddPlacement(d, toScreen);
            AddImage(d, node);
            m_items.Add(node, DrawnItems::Kind::Image, box, d.Value(), m_layerEntry ? *m_layerEntry : node,
                        OpaqueBox(*node.image, area, toScreen, clip));
        }
    }
    if (!node.text || node.text->text.empty() || node.text->color.a <= 0.0f) return;
    const TextLayout* t = LayoutOf(node, toScreen);
    if (!t) return;
    const ImageArea block = TextBlock(node, *t);
    const SDL_Rect extent = ScreenBox(block.min, block.size, toScreen, false);
    if (!SDL_IntersectRect(&extent, &clip, &box)) return;
    const TextLabel& label = *node.text;
    Digest d(context);
    AddPlacement(d, toScreen);
    d.Add(label.text).Add(label.color.r).Add(label.color.g).Add(label.color.b).Add(label.color.a);
    d.Add(label.fontSize).Add(uint64_t(label.align)).Add(t->pixelsPerUnit).Add(block.min.x).Add(block.min.y);
    d.Add(block.size.x).Add(block.size.y);
    m_items.Add(node, DrawnItems::Kind::Text, box, d.Value(), m_layerEntry ? *m_layerEntry : node);
}

// Where an image drawn straight onto the frame (through no fading group or mask
// layer) sets every pixel whatever lay under it: an unturned image, at full
// opacity, of no sprite or an opaque one, cut only straight by its fill; the
// pixels its block surely fills, cut to its clip. Empty for any other.
SDL_Rect SceneRenderer::OpaqueBox(const Image& image, const ImageArea& area, const Affine& toScreen,
                                  const SDL_Rect& clip) const {
    const bool opaqueSprite = !image.sprite || image.sprite->region.pixels != BlockPixels::Mixed;
    const Color& c = image.color;
    if (m_layerEntry || !opaqueSprite || toScreen.b != 0.0f || toScreen.c != 0.0f ||
        PremultipliedColor(c.r, c.g, c.b, c.a).a != 255)
        return {};
    const std::optional<ImageArea> block = ImageBlockIn(image, area);
    SDL_Rect covered = block ? CoveredBox(block->min, block->size, toScreen) : SDL_Rect{};
    if (!SDL_IntersectRect(&covered, &clip, &covered)) return {};
    return covered;
}

void SceneRenderer::AddPlacement(Digest& d, const Affine& m) {
    d.Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty);
}

void SceneRenderer::AddImage(Digest& d, const Node& node) {
    if (!node.image) return;
    const Image& image = *node.image;
    const ImageArea area = ImageAreaIn(image, node.GetRect());
    // a sprite freed and another made at its address is another picture: its sheet's serial tells
    if (const Sprite* sprite = image.sprite.get()) {
        const SheetRegion& r = sprite->region;
        d.Add(sprite->sheet ? sprite->sheet->serial : 0).Add(uint64_t(uint32_t(r.x)) << 32 | uint32_t(r.y));
        d.Add(uint64_t(uint32_t(r.w)) << 32 | uint32_t(r.h)).Add(uint64_t(uint32_t(r.trimX)) << 32 | uint32_t(r.trimY));
        d.Add(uint64_t(uint32_t(sprite->width)) << 32 | uint32_t(sprite->height));
    }
    d.Add(image.color.r).Add(image.color.g).Add(image.color.b).Add(image.color.a);
    d.Add(image.fillAmount).Add(uint64_t(image.fillMethod)).Add(uint64_t(uint32_t(image.fillOrigin)));
    d.Add(area.min.x).Add(area.min.y).Add(area.size.x).Add(area.size.y);
}

}  // namespace Platform
