#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Platform {

// One rasterised glyph on a glyph page: its block, where the block sits from
// the pen position on the line's top (pixels, y down), and how far the pen moves.
struct Glyph {
    int page = -1;
    SDL_Rect block{};
    int offsetX = 0;
    int offsetY = 0;
    int advance = 0;
    // uv of the block on its page
    SDL_FPoint uv0{};
    SDL_FPoint uv1{};
};

// Glyphs rasterised once per font size into shared pages (white, premultiplied,
// tinted when drawn), so that labels of any text are drawn as batched quads and
// a changing number costs no rasterising once its digits are in.
class GlyphAtlas {
public:
    // 1 MB a page: room for a few hundred glyphs of a menu's sizes
    static constexpr int kPageSide = 512;

    explicit GlyphAtlas(SDL_Renderer* renderer) : m_renderer(renderer) {}
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // The glyph of `codepoint` in `font` at `pixels`; rasterised on first use.
    // None when the font has no such glyph or it cannot be placed.
    const Glyph* Get(TTF_Font* font, int pixels, uint32_t codepoint);
    SDL_Texture* Page(int page) const { return m_pages[size_t(page)].texture; }
    unsigned Renders() const { return m_renders; }
    size_t Pages() const { return m_pages.size(); }

private:
    struct PageState {
        SDL_Texture* texture = nullptr;
        // shelf packing: the current shelf's top, height and filled width
        int shelfY = 0;
        int shelfH = 0;
        int x = 0;
    };
    bool Rasterise(TTF_Font* font, uint32_t codepoint, Glyph& glyph);
    bool Place(int w, int h, int& page, int& x, int& y);

    SDL_Renderer* m_renderer;
    std::vector<PageState> m_pages;
    // by (pixels << 32 | codepoint); a glyph that failed stays with page -1
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::vector<uint32_t> m_scratch;
    unsigned m_renders = 0;
};

}  // namespace Platform
