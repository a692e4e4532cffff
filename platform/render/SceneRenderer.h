// The render room: drawing the node tree through atlases, text caches, layers and quad batches.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Engine.h"
#include "platform/window/Letterbox.h"
#include "platform/render/DrawnItems.h"
#include "platform/render/ImageGeometry.h"
#include "platform/render/LayerTargets.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"

namespace Platform {

class Node;

// Draws the live scenes through SDL's 2D renderer: the active scene's roots, then
// the persistent ones, each subtree in child order. Images and labels are
// batched while they share a texture (an atlas page, a glyph page); what lies
// wholly outside the screen or its mask is not submitted. Fading alpha groups
// of several parts, shape masks and turned rect masks go through layers
// (render targets) over their bounds; upright rect masks are clip rectangles.
// A layer smaller than the output is drawn into through a viewport that puts it
// where it lies on the output, so that its geometry maps as the output's does.
// A frame whose drawn items are those of the picture on screen (see
// DrawnItems) is not drawn at all, and should not be presented: the last
// picture stays. Over a frame buffer that keeps its picture, a frame that
// changed a little is drawn only where it changed (SceneRecord.cpp). What an
// opaque image drawn later covers wholly is not drawn, nor cleared (see
// OpaqueBox), and an opaque white sprite is drawn as a plain rectangle of its
// colour: the same pixels, without reading a texture. A frame drawn whole whose
// first items are unchanged and overlap much copies them from a kept underlay
// (Underlay.cpp). A drawn frame is left unpresented so that it can still be read back.
class SceneRenderer final : public IFrameRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer() override;

    void DrawFrame(const Engine& engine) override;
    // Whether the last DrawFrame drew (a frame to present) or left the picture on screen as it was.
    bool Drawn() const { return m_drawn; }
    // Draws the frame the last DrawFrame left undrawn, for a read-back of the frame buffer.
    void DrawForReadBack(const Engine& engine) override;
    // Whether the frame buffer keeps its picture from one present to the next (a
    // software rasteriser's does): then a frame draws only where it changed.
    void SetFrameKept(bool kept) { m_keepsFrame = kept; }
    // The picture on screen and in the frame buffer is lost (the window was exposed, the
    // frame presented): the next frame, or read-back, draws.
    void Invalidate() {
        m_items.Forget();
        m_drawn = false;
    }
    // Where the game is drawn in the output, in pixels from its top left; the
    // rest is cleared to black. An empty area (the default) is the whole output.
    void SetArea(const PixelRect& area) { m_area = area; }
    // Draws nothing visible in every state a frame uses (textured and plain
    // geometry, a layer blended down), so that the driver prepares its shaders
    // now, while the first scene loads, rather than in the first frame.
    void Warm();
    // Makes the textures of these sprites now; called with the pictures a scene
    // decoded ahead, before Warm, it frees their pixels before the driver's
    // shaders take their memory, so the two never peak together.
    void Upload(const std::vector<SpritePtr>& sprites);
    // A scene drawn over everything else in screen pixels (the frame-time
    // overlay); none for nothing.
    void SetOverlay(const Scene* overlay) { m_overlay = overlay; }

    // What the last frame cost.
    struct FrameStats {
        unsigned drawCalls = 0;
        unsigned vertices = 0;
        unsigned textureUploads = 0;
        // labels laid out anew, glyphs rasterised
        unsigned textLayouts = 0;
        unsigned glyphRenders = 0;
        // layers drawn, and kept layers of fading groups blended down again without drawing them
        unsigned layers = 0;
        unsigned keptLayers = 0;
        // pixels cleared and drawn again (none for a frame not drawn)
        unsigned drawnPixels = 0;
        // images and labels not drawn, wholly under an opaque image drawn later
        unsigned hiddenItems = 0;
        // images and labels not drawn but copied from the kept underlay
        unsigned underlaidItems = 0;
    };
    const FrameStats& LastFrame() const { return m_stats; }

private:
    struct Layer {
        LayerTargets::Target target;
        SDL_Rect bounds;
        SDL_Rect clipBefore;
        bool pooled;
    };
    // What a fading group drawn through a layer holds this frame (a digest of
    // its items), and its bounds in a frame drawn whole.
    struct GroupContent {
        const Node* group;
        uint64_t content;
        SDL_Rect bounds;
    };
    // What a fading group's subtree draws: how many items, whether masks lie
    // inside, and the screen box around it all.
    struct Survey {
        int items = 0;
        bool masks = false;
        SDL_Rect bounds{};
    };
    void DrawNode(const Node& node, const Affine& parentToScreen);
    void ChooseUnderlay(bool whole, const SDL_Rect& output);
    void ReachUnderlay();
    void FindDrawnBoxes(const SDL_Rect& whole);
    void RecordNode(const Node& node, const Affine& parentToScreen, uint64_t context, const SDL_Rect& clip);
    void RecordContent(const Node& node, const Affine& toScreen, uint64_t context, const SDL_Rect& clip);
    void RecordOwn(const Node& node, const Affine& toScreen, uint64_t context, const SDL_Rect& clip);
    SDL_Rect OpaqueBox(const Image& image, const ImageArea& area, const Affine& toScreen, const SDL_Rect& clip) const;
    static void AddPlacement(Digest& digest, const Affine& toScreen);
    static void AddImage(Digest& digest, const Node& node);
    void SurveyNode(const Node& node, const Affine& toScreen, Survey& survey);
    bool Visible(const ImageArea& area, const Affine& toScreen) const;
    const TextLayout* LayoutOf(const Node& node, const Affine& toScreen);
    ImageArea TextBlock(const Node& node, const TextLayout& layout) const;
    void DrawOwn(const Node& node, const Affine& toScreen);
    void DrawText(const Node& node, const Affine& toScreen);
    void DrawChildren(const Node& node, const Affine& toScreen);
    void DrawMasked(const Node& node, const Affine& toScreen, bool shape);
    void MultiplyLayer(const Image& mask, SDL_Texture& texture, const ImageArea& area, const ImageArea& block,
                       const Affine& toScreen, const SDL_Rect& bounds);
    bool BlendKept(const Node& node, const SDL_Rect& bounds, float alpha, LayerTargets::Kept*& kept);
    bool BeginLayer(const SDL_Rect& bounds, LayerTargets::Kept* kept = nullptr);
    void EndLayer(SDL_BlendMode blend, float alpha);
    void BlendDown(const LayerTargets::Target& layer, const SDL_Rect& bounds, SDL_BlendMode blend, float alpha);
    void SetTarget(const LayerTargets::Target& target);
    void SetClip(const SDL_Rect& clip);
    // Sets the pixels of `boxes` to black of this alpha, whatever lay there;
    // drawing blends as before after it.
    void Fill(std::span<const SDL_Rect> boxes, uint8_t alpha);

    SDL_Renderer* m_renderer;
    SDL_BlendMode m_premultiplied;
    SDL_BlendMode m_multiply;
    TextureCache m_textures;
    TextCache m_texts;
    LayerTargets m_targets;
    QuadBatch m_batch;
    std::vector<Layer> m_layers;
    std::vector<GroupContent> m_groups;
    // none for the output
    LayerTargets::Target m_target;
    // what the frame is drawn into outside layers: the output, or the underlay while it is drawn
    LayerTargets::Target m_base;
    // where this frame's underlay ends (none without one), and whether it is copied, not drawn
    const Node* m_until = nullptr;
    bool m_copyUnderlay = false;
    SDL_Rect m_clip{};
    // SDL forgets the clip rectangle when the target changes
    bool m_clipApplied = false;
    // opacity of the fading groups drawn straight, without a layer
    float m_alpha = 1.0f;
    // the outermost fading group or mask layer around the items recorded now (they hide nothing under them)
    const Node* m_layerEntry = nullptr;
    const Scene* m_overlay = nullptr;
    PixelRect m_area;
    // the area the items shown were drawn in
    PixelRect m_drawnArea;
    // the output's size, which layers take
    int m_width = 0;
    int m_height = 0;
    FrameStats m_stats;
    DrawnItems m_items;
    bool m_drawn = false;
    bool m_keepsFrame = false;
    // where this frame is drawn: the whole area, or the boxes of its damage
    std::vector<SDL_Rect> m_boxes;
    uint64_t m_frames = 0;
};

}  // namespace Platform
