#include "platform/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/render/TextureCache.h"

namespace Platform {
namespace {
// a label is drawn again when its on-screen size drifts further than this from
// the size it was rendered at (a pulsing button does not re-render every frame)
constexpr float kRescaleTolerance = 0.2f;
// canvas units a wrap width may move before the label is laid out again
constexpr float kWrapTolerance = 0.5f;
// glyph sizes beyond this are drawn scaled up rather than rasterised
constexpr int kMaxFontPixels = 512;
constexpr int kMaxTextureSide = 8192;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : m_renderer(renderer) {
    if (TTF_Init() == 0)
        m_ttfStarted = true;
    else
        Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [node, e] : m_entries)
        if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
    for (auto& [size, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    if (m_ttfStarted) TTF_Quit();
}

std::filesystem::path TextCache::FontFile() {
    static const std::filesystem::path found = [] {
        // Debian's fonts-dejavu-core; the bold face reads well for children.
        for (const char* f :
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
              "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(f, ec)) return std::filesystem::path(f);
        }
        return std::filesystem::path();
    }();
    return found;
}

TTF_Font* TextCache::FontOfSize(int pixels) {
    auto [it, added] = m_fonts.try_emplace(pixels, nullptr);
    if (!added) return it->second;
    const std::filesystem::path file = FontFile();
    if (file.empty()) {
        static bool told = false;
        if (!std::exchange(told, true))
            Log::Error("no font found (install fonts-dejavu-core): text is not drawn");
        return nullptr;
    }
    it->second = TTF_OpenFont(file.c_str(), pixels);
    if (!it->second) Log::Error("font " + file.string() + " cannot be opened: " + TTF_GetError());
    return it->second;
}

const TextTexture* TextCache::Get(const Node& node, const TextLabel& label, float pixelsPerUnit,
                                  float wrapUnits) {
    if (label.text.empty() || label.fontSize <= 0 || !m_ttfStarted) return nullptr;
    auto [it, added] = m_entries.try_emplace(&node);
    Entry& e = it->second;
    if (!added && e.node.Get() != &node) {
        // A new node at the address of a destroyed one.
        if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
        e = Entry{};
        added = true;
    }
    if (added) e.node = Ref<Node>(const_cast<Node*>(&node));
    const float drift = e.askedPixelsPerUnit > 0 ? pixelsPerUnit / e.askedPixelsPerUnit : 0.0f;
    const bool sameLabel = !added && e.text == label.text && e.fontSize == label.fontSize &&
                           e.align == label.align && std::fabs(e.wrapUnits - wrapUnits) <= kWrapTolerance;
    if (!sameLabel || (!e.failed && std::fabs(drift - 1.0f) > kRescaleTolerance))
        e.failed = !Render(e, label, pixelsPerUnit, wrapUnits);
    return e.drawn.texture ? &e.drawn : nullptr;
}

bool TextCache::Render(Entry& e, const TextLabel& label, float pixelsPerUnit, float wrapUnits) {
    if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
    e.drawn = {};
    e.text = label.text;
    e.fontSize = label.fontSize;
    e.align = label.align;
    e.wrapUnits = wrapUnits;
    e.askedPixelsPerUnit = pixelsPerUnit;
    const int pixels = std::clamp(int(std::lround(label.fontSize * pixelsPerUnit)), 1, kMaxFontPixels);
    TTF_Font* font = FontOfSize(pixels);
    if (!font) return false;
    TTF_SetFontWrappedAlign(font, label.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : label.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    const float scale = float(pixels) / label.fontSize;
    const Uint32 wrap = wrapUnits > 0 ? Uint32(std::lround(wrapUnits * scale)) : 0;
    ++m_renders;
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(font, label.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (!s) {
        Log::Error("text \"" + label.text + "\" cannot be drawn: " + TTF_GetError());
        return false;
    }
    if (s->w > kMaxTextureSide || s->h > kMaxTextureSide || s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        Log::Error("text \"" + label.text.substr(0, 40) + "\" is too large to draw");
        SDL_FreeSurface(s);
        return false;
    }
    // White glyphs premultiplied: every channel is the coverage, so the byte order
    // is the sprites' own and both draw with the same shader.
    m_scratch.resize(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            m_scratch[size_t(y) * size_t(s->w) + size_t(x)] = (row[x] >> 24) * 0x01010101u;
    }
    SDL_Texture* t =
        MakePremultipliedTexture(m_renderer, s->w, s->h, reinterpret_cast<const uint8_t*>(m_scratch.data()));
    if (t) {
        e.drawn = {t, s->w, s->h, scale};
    } else {
        Log::Error(std::string("text texture cannot be made: ") + SDL_GetError());
    }
    SDL_FreeSurface(s);
    return t != nullptr;
}

void TextCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->second.node) {
            if (it->second.drawn.texture) SDL_DestroyTexture(it->second.drawn.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
