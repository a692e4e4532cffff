#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GlyphAtlas.h"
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

// A label laid out as glyph quads: lines broken at spaces to the wrap width and
// aligned within the block, which is as wide as its widest line.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    int width = 0;
    int height = 0;
    // screen pixels per canvas unit it was laid out at
    float pixelsPerUnit = 1.0f;
};

// Labels laid out once per node and kept until their text, size, alignment or
// wrap width changes; small changes of on-screen scale reuse the layout. Glyphs
// come from a glyph atlas, so laying out new text rasterises only glyphs not
// yet seen at that size. The font is the system's DejaVu Sans Bold, looked up
// at run time.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // The font file in use; empty when none was found.
    static std::filesystem::path FontFile();

    // None for empty text or when there is no font.
    const TextLayout* Get(const Node& node, const TextLabel& label, float pixelsPerUnit, float wrapUnits);
    SDL_Texture* Page(int page) const { return m_glyphs.Page(page); }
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
        float wrapUnits = 0;
        // the on-screen scale asked for when it was laid out (glyph sizes are clamped)
        float askedPixelsPerUnit = 0;
        // the last attempt failed: not tried again until the label changes
        bool failed = false;
        TextLayout layout;
    };
    struct Line {
        size_t begin, end;
        int width;
    };
    TTF_Font* FontOfSize(int pixels);
    bool Layout(Entry& entry, const TextLabel& label, float pixelsPerUnit, float wrapUnits);
    void BreakLines(TTF_Font* font, int pixels, int wrap);

    bool m_ttfStarted = false;
    GlyphAtlas m_glyphs;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<const Node*, Entry> m_entries;
    // the label being laid out, kept between layouts
    std::vector<uint32_t> m_codepoints;
    std::vector<Line> m_lines;
    unsigned m_layouts = 0;
};

}  // namespace Platform
