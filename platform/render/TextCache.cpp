#include "platform/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Node.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// a label is drawn again when its on-screen size drifts further than this from
// the size it was rendered at (a pulsing button does not re-render every frame)
constexpr float kRescaleTolerance = 0.2f;
// canvas units a wrap width may move before the label is laid out again
constexpr float kWrapTolerance = 0.5f;
// glyph sizes beyond this are drawn scaled up rather than rasterised (a glyph
// must fit a glyph page)
constexpr int kMaxFontPixels = 256;
// a label longer than this many code points is cut there
constexpr size_t kMaxCodepoints = 4096;

// UTF-8 to code points; a broken sequence reads as U+FFFD.
void DecodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end && out.size() < kMaxCodepoints) {
        const unsigned c = *p++;
        const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        uint32_t cp = more == 0 ? c : more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
        bool ok = more >= 0;
        for (int i = 0; ok && i < more; ++i) {
            if (p == end || (*p >> 6) != 2) {
                ok = false;
                break;
            }
            cp = cp << 6 | (*p++ & 0x3F);
        }
        out.push_back(ok && cp <= 0x10FFFF ? cp : 0xFFFD);
    }
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : m_glyphs(renderer) {
    if (TTF_Init() == 0)
        m_ttfStarted = true;
    else
        Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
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

const TextLayout* TextCache::Get(const Node& node, const TextLabel& label, float pixelsPerUnit,
                                 float wrapUnits) {
    if (label.text.empty() || label.fontSize <= 0 || !m_ttfStarted) return nullptr;
    auto [it, added] = m_entries.try_emplace(&node);
    Entry& e = it->second;
    if (!added && e.node.Get() != &node) {
        // A new node at the address of a destroyed one.
        e = Entry{};
        added = true;
    }
    if (added) e.node = Ref<Node>(const_cast<Node*>(&node));
    const float drift = e.askedPixelsPerUnit > 0 ? pixelsPerUnit / e.askedPixelsPerUnit : 0.0f;
    const bool sameLabel = !added && e.text == label.text && e.fontSize == label.fontSize &&
                           e.align == label.align && std::fabs(e.wrapUnits - wrapUnits) <= kWrapTolerance;
    if (!sameLabel || (!e.failed && std::fabs(drift - 1.0f) > kRescaleTolerance))
        e.failed = !Layout(e, label, pixelsPerUnit, wrapUnits);
    return e.failed || e.layout.quads.empty() ? nullptr : &e.layout;
}

// Lines of m_codepoints: at each line break, and at the last space before a
// line would grow wider than `wrap` (0: no wrapping). Widths leave out
// trailing spaces.
void TextCache::BreakLines(TTF_Font* font, int pixels, int wrap) {
    m_lines.clear();
    size_t begin = 0, lastSpace = SIZE_MAX;
    int pen = 0, widthAtSpace = 0, inked = 0;
    uint32_t previous = 0;
    for (size_t i = 0; i <= m_codepoints.size(); ++i) {
        const bool end = i == m_codepoints.size();
        const uint32_t cp = end ? 0 : m_codepoints[i];
        if (end || cp == '\n') {
            m_lines.push_back({begin, i, inked});
            begin = i + 1, lastSpace = SIZE_MAX, pen = 0, inked = 0, previous = 0;
            continue;
        }
        const Glyph* g = m_glyphs.Get(font, pixels, cp);
        const int advance = (g ? g->advance : 0) + (previous ? TTF_GetFontKerningSizeGlyphs32(font, previous, cp) : 0);
        if (cp == ' ') {
            lastSpace = i, widthAtSpace = inked;
        } else if (wrap > 0 && pen + advance > wrap && lastSpace != SIZE_MAX) {
            // the line ends at its last space; the next starts after it
            m_lines.push_back({begin, lastSpace, widthAtSpace});
            begin = lastSpace + 1, lastSpace = SIZE_MAX, pen = 0, inked = 0, previous = 0;
            i = begin - 1;
            continue;
        }
        pen += advance;
        if (cp != ' ') inked = pen;
        previous = cp;
    }
}

bool TextCache::Layout(Entry& e, const TextLabel& label, float pixelsPerUnit, float wrapUnits) {
    e.text = label.text;
    e.fontSize = label.fontSize;
    e.align = label.align;
    e.wrapUnits = wrapUnits;
    e.askedPixelsPerUnit = pixelsPerUnit;
    TextLayout& out = e.layout;
    out.quads.clear();
    const int pixels = std::clamp(int(std::lround(label.fontSize * pixelsPerUnit)), 1, kMaxFontPixels);
    TTF_Font* font = FontOfSize(pixels);
    if (!font) return false;
    ++m_layouts;
    const float scale = float(pixels) / label.fontSize;
    const int wrap = wrapUnits > 0 ? int(std::lround(wrapUnits * scale)) : 0;
    DecodeUtf8(label.text, m_codepoints);
    BreakLines(font, pixels, wrap);
    int widest = 0;
    for (const Line& l : m_lines) widest = std::max(widest, l.width);
    const int skip = TTF_FontLineSkip(font);
    for (size_t n = 0; n < m_lines.size(); ++n) {
        const Line& l = m_lines[n];
        int pen = label.align == TextAlign::Left    ? 0
                  : label.align == TextAlign::Right ? widest - l.width
                                                    : (widest - l.width) / 2;
        const int top = int(n) * skip;
        uint32_t previous = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            const uint32_t cp = m_codepoints[i];
            const Glyph* g = m_glyphs.Get(font, pixels, cp);
            if (!g) continue;
            if (previous) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, cp);
            if (g->page >= 0)
                out.quads.push_back({g->page,
                                     {float(pen + g->offsetX), float(top + g->offsetY), float(g->block.w),
                                      float(g->block.h)},
                                     g->uv0,
                                     g->uv1});
            pen += g->advance;
            previous = cp;
        }
    }
    out.width = widest;
    out.height = int(m_lines.size() - 1) * skip + TTF_FontHeight(font);
    out.pixelsPerUnit = scale;
    return true;
}

void TextCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->second.node)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

}  // namespace Platform
