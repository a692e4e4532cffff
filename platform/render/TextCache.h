#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextMeasure.h"
#include "platform/scene/Object.h"
#include "platform/scene/Parts.h"

namespace Platform {

class Node;

// One glyph of a laid-out label: its box in pixels from the block's top left
// (y down) and its place on a glyph page.
struct GlyphQuad {
    int page = 0;
    SDL_FRect box{};
    SDL_FPoint uv0{};
    SDL_FPoint uv1{};
};

// A label laid out as glyph quads: lines broken at spaces to its box's width,
// shrunk where the box would not hold them (TextMeasure), and aligned within the
// block, which is as wide as its widest line.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    int width = 0;
    int height = 0;
    // screen pixels per canvas unit it was laid out at
    float pixelsPerUnit = 1.0f;
};

// Labels laid out once per node and kept until their text, size, alignment or
// box changes; small changes of on-screen scale reuse the layout while the
// scale moves, and a label whose scale has come to rest is laid out at it. Glyphs
// come from a glyph atlas, so laying out new text rasterises only glyphs not
// yet seen at that size.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // None for empty text or when there is no font. `box`: the label's rect size
    // (canvas units; 0: unbounded that way).
    const TextLayout* Get(const Node& node, const TextLabel& label, float pixelsPerUnit, Vec2 box);
    SDL_Texture* Page(int page) const { return m_glyphs.Page(page); }
    // Starts a frame: the labels asked for until the next call are on one screen.
    void BeginFrame() { ++m_frame; }
    // Forgets the labels of destroyed nodes.
    void Sweep();
    // Labels laid out, and glyphs rasterised, so far.
    unsigned Layouts() const { return m_layouts; }
    unsigned GlyphRenders() const { return m_glyphs.Renders(); }

private:
    struct Entry {
        Ref<Node> node;
        std::string text;
        float fontSize = 0;
        TextAlign align = TextAlign::Center;
        Vec2 box{};
        // the on-screen scale asked for when it was laid out (glyph sizes are clamped)
        float askedPixelsPerUnit = 0;
        // the on-screen scale of the last frame that asked for it, and that frame
        float lastPixelsPerUnit = 0;
        uint64_t lastFrame = 0;
        // the last attempt failed: not tried again until the label changes
        bool failed = false;
        TextLayout layout;
    };
    TTF_Font* FontOfSize(int pixels);
    bool Layout(Entry& entry, const TextLabel& label, float pixelsPerUnit, Vec2 box);

    bool m_ttfStarted = false;
    GlyphAtlas m_glyphs;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<const Node*, Entry> m_entries;
    uint64_t m_frame = 0;
    TextMeasure m_measure;
    unsigned m_layouts = 0;
};

}  // namespace Platform
