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
// the drift kept once the size holds from one frame to the next: a label that
// grew in is not left magnified from a size it passed on the way
constexpr float kRestingTolerance = 1e-3f;
// canvas units a box may move before the label is laid out again
constexpr float kBoxTolerance = 0.5f;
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

TTF_Font* TextCache::FontOfSize(int pixels) {
    auto [it, added] = m_fonts.try_emplace(pixels, nullptr);
    if (!added) return it->second;
    const std::filesystem::path file = TextMeasure::FontFile();
    if (file.empty()) return nullptr;  // the measure said so
    it->second = TTF_OpenFont(file.c_str(), pixels);
    if (!it->second) Log::Error("font " + file.string() + " cannot be opened: " + TTF_GetError());
    return it->second;
}

const TextLayout* TextCache::Get(const Node& node, const TextLabel& label, float pixelsPerUnit,
                                 Vec2 box) {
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
                           e.align == label.align && std::fabs(e.box.x - box.x) <= kBoxTolerance &&
                           std::fabs(e.box.y - box.y) <= kBoxTolerance;
    const bool resting = e.lastFrame + 1 == m_frame && e.lastPixelsPerUnit == pixelsPerUnit;
    if (e.lastFrame != m_frame) e.lastPixelsPerUnit = pixelsPerUnit, e.lastFrame = m_frame;
    const float tolerance = resting ? kRestingTolerance : kRescaleTolerance;
    if (!sameLabel || (!e.failed && std::fabs(drift - 1.0f) > tolerance))
        e.failed = !Layout(e, label, pixelsPerUnit, box);
    return e.failed || e.layout.quads.empty() ? nullptr : &e.layout;
}

bool TextCache::Layout(Entry& e, const TextLabel& label, float pixelsPerUnit, Vec2 box) {
    e.text = label.text;
    e.fontSize = label.fontSize;
    e.align = label.align;
    e.box = box;
    e.askedPixelsPerUnit = pixelsPerUnit;
    TextLayout& out = e.layout;
    out.quads.clear();
    TextFit fit;
    if (!m_measure.Fit(label.text, label.fontSize, box, pixelsPerUnit, fit)) return false;
    TTF_Font* font = FontOfSize(fit.pixels);
    if (!font) return false;
    ++m_layouts;
    const std::vector<uint32_t>& codepoints = m_measure.Codepoints();
    const std::vector<TextLine>& lines = m_measure.Lines();
    const int skip = TTF_FontLineSkip(font);
    for (size_t n = 0; n < lines.size(); ++n) {
        const TextLine& l = lines[n];
        int pen = label.align == TextAlign::Left    ? 0
                  : label.align == TextAlign::Right ? fit.width - l.width
                                                    : (fit.width - l.width) / 2;
        const int top = int(n) * skip;
        uint32_t previous = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            const uint32_t cp = codepoints[i];
            const Glyph* g = m_glyphs.Get(font, fit.pixels, cp);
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
    out.width = fit.width;
    out.height = fit.height;
    out.pixelsPerUnit = fit.pixelsPerUnit;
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
