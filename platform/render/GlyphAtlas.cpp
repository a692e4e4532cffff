#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/render/BlendModes.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// clear pixels around each glyph block, so filtering never reads a neighbour
constexpr int kGap = 1;
}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (PageState& p : m_pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

const Glyph* GlyphAtlas::Get(TTF_Font* font, int pixels, uint32_t codepoint) {
    const uint64_t key = uint64_t(uint32_t(pixels)) << 32 | codepoint;
    auto [it, added] = m_glyphs.try_emplace(key);
    if (added && !Rasterise(font, codepoint, it->second)) it->second.page = -1;
    return it->second.page >= 0 || it->second.advance > 0 ? &it->second : nullptr;
}

bool GlyphAtlas::Rasterise(TTF_Font* font, uint32_t codepoint, Glyph& glyph) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // a glyph the font lacks draws as the font's own placeholder, as whole-string rendering would
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    glyph.advance = advance;
    ++m_renders;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    // The surface spans the line's height from its top, starting at the pen or at
    // the glyph's left edge when that lies left of the pen; only its inked block is kept.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888)
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if (row[x] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) {
        // a space: it moves the pen and draws nothing
        SDL_FreeSurface(s);
        return true;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int page = 0, px = 0, py = 0;
    if (!Place(w + 2 * kGap, h + 2 * kGap, page, px, py)) {
        SDL_FreeSurface(s);
        return false;
    }
    // white premultiplied: every channel is the coverage
    m_scratch.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + (y0 + y) * s->pitch);
        for (int x = 0; x < w; ++x) m_scratch[size_t(y) * size_t(w) + size_t(x)] = (row[x0 + x] >> 24) * 0x01010101u;
    }
    SDL_FreeSurface(s);
    glyph.page = page;
    glyph.block = {px + kGap, py + kGap, w, h};
    SDL_UpdateTexture(m_pages[size_t(page)].texture, &glyph.block, m_scratch.data(), w * 4);
    glyph.offsetX = x0 + std::min(0, minx);
    glyph.offsetY = y0;
    const float side = float(kPageSide);
    glyph.uv0 = {float(glyph.block.x) / side, float(glyph.block.y) / side};
    glyph.uv1 = {float(glyph.block.x + w) / side, float(glyph.block.y + h) / side};
    return true;
}

bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w > kPageSide || h > kPageSide) return false;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        PageState& p = m_pages[i];
        if (p.x + w > kPageSide) p.shelfY += p.shelfH, p.shelfH = 0, p.x = 0;
        if (p.shelfY + std::max(p.shelfH, h) > kPageSide) continue;
        page = int(i), x = p.x, y = p.shelfY;
        p.x += w;
        p.shelfH = std::max(p.shelfH, h);
        return true;
    }
    SDL_Texture* t =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!t) {
        Log::Error(std::string("glyph page cannot be made: ") + SDL_GetError());
        return false;
    }
    // a fresh texture's pixels are undefined: the gaps between glyphs must be
    // clear (a band at a time, not a page-sized buffer beside the page)
    constexpr int kClearRows = 32;
    const std::vector<uint32_t> clear(size_t(kPageSide) * kClearRows, 0);
    for (int y = 0; y < kPageSide; y += kClearRows) {
        const SDL_Rect band{0, y, kPageSide, std::min(kClearRows, kPageSide - y)};
        SDL_UpdateTexture(t, &band, clear.data(), kPageSide * 4);
    }
    SDL_SetTextureBlendMode(t, PremultipliedBlend());
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    m_pages.push_back({t});
    return Place(w, h, page, x, y);
}

}  // namespace Platform
