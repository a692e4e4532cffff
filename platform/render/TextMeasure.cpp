/*
 * Turns a label's text into lines and a glyph size that suit its box. Fit decodes the text once,
 * then runs BreakLines at falling sizes until the block fits or the floor is reached. The code
 * points and lines stay in the members and belong to the last size tried, the one Fit reports, so
 * the next Fit overwrites them. One face serves all measurements and is resized between them.
 */
#include "platform/render/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/support/Log.h"

namespace Platform {
namespace {
// the most a fitting step shrinks a label: a wrapped label may fit at a size
// well above the one its overflow alone suggests
constexpr float kLeastStep = 0.9f;

// UTF-8 to code points; a broken sequence reads as U+FFFD.
void DecodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end && out.size() < TextMeasure::kMaxCodepoints) {
        const unsigned c = *p++;
        // The lead byte's top bits give the count of bytes to follow; a stray continuation byte
        // gives -1. E2 82 AC: two follow, 0x02 grows to 0x82, then to 0x20AC.
        const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        uint32_t cp = more == 0 ? c : more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
        bool ok = more >= 0;
        for (int i = 0; ok && i < more; ++i) {
            // The byte that breaks a sequence is not consumed, so it is read next as a lead byte
            // of its own.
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

std::filesystem::path TextMeasure::FontFile() {
    // Searched once per process: a font installed later is not noticed until a restart.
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

TextMeasure::TextMeasure() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("text cannot be laid out: ") + TTF_GetError());
        return;
    }
    // Set before the font is looked for, so that the destructor balances TTF_Init even when no
    // font opens.
    m_ttfStarted = true;
    const std::filesystem::path file = FontFile();
    if (file.empty()) {
        static bool told = false;
        if (!std::exchange(told, true)) Log::Error("no font found (install fonts-dejavu-core): text is not drawn");
        return;
    }
    m_font = TTF_OpenFont(file.c_str(), kMaxFontPixels);
    m_pixels = kMaxFontPixels;
    if (!m_font) Log::Error("font " + file.string() + " cannot be opened: " + TTF_GetError());
}

TextMeasure::~TextMeasure() {
    // The face has to be closed while the library is still running, hence before TTF_Quit.
    if (m_font) TTF_CloseFont(m_font);
    if (m_ttfStarted) TTF_Quit();
}

int TextMeasure::BreakLines(int pixels, int wrap) {
    // resizing drops the face's cached glyphs: a label that keeps its size keeps them
    if (pixels != m_pixels && TTF_SetFontSize(m_font, pixels) == 0) m_pixels = pixels;
    m_lines.clear();
    size_t begin = 0, lastSpace = SIZE_MAX;
    // `pen` counts spaces, `inked` stops after the last character that is not one, and
    // `widthAtSpace` is `inked` as it stood at the last space.
    int pen = 0, widthAtSpace = 0, inked = 0, widest = 0;
    uint32_t previous = 0;
    const auto endLine = [&](size_t end, int width) {
        m_lines.push_back({begin, end, width});
        widest = std::max(widest, width);
    };
    // Runs one step past the text so that the last line ends like the others; empty text thus
    // gives one line of width 0.
    for (size_t i = 0; i <= m_codepoints.size(); ++i) {
        const bool end = i == m_codepoints.size();
        const uint32_t cp = end ? 0 : m_codepoints[i];
        if (end || cp == '\n') {
            endLine(i, inked);
            begin = i + 1, lastSpace = SIZE_MAX, pen = 0, inked = 0, previous = 0;
            continue;
        }
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(m_font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
        if (previous) advance += TTF_GetFontKerningSizeGlyphs32(m_font, previous, cp);
        if (cp == ' ') {
            // Spaces never cause a wrap themselves, and a word with no space before it on its line
            // runs over. With advances of 10 and a wrap of 35, "ab cd" breaks at c (40): the first
            // line is 20 wide.
            lastSpace = i, widthAtSpace = inked;
        } else if (wrap > 0 && pen + advance > wrap && lastSpace != SIZE_MAX) {
            // the line ends at its last space; the next starts after it
            endLine(lastSpace, widthAtSpace);
            begin = lastSpace + 1, lastSpace = SIZE_MAX, pen = 0, inked = 0, previous = 0;
            // The loop's increment lands on `begin`, so the word carried over is measured again
            // from a fresh pen.
            i = begin - 1;
            continue;
        }
        pen += advance;
        if (cp != ' ') inked = pen;
        previous = cp;
    }
    return widest;
}

bool TextMeasure::Fit(const std::string& text, float fontSize, Vec2 box, float pixelsPerUnit, TextFit& out) {
    // Positive sizes also keep the division by `size` below valid.
    if (!m_font || fontSize <= 0 || pixelsPerUnit <= 0) return false;
    DecodeUtf8(text, m_codepoints);
    // sizes on screen, in pixels; each is rasterised at its own size up to the cap
    const float authored = fontSize * pixelsPerUnit;
    const float smallest = authored * kMinFontScale;
    for (float size = authored;;) {
        const int pixels = std::clamp(int(std::lround(size)), 1, kMaxFontPixels);
        // rasterised pixels per screen pixel (below 1 past the cap)
        const float k = float(pixels) / size;
        // The box is put in rasterised pixels to compare with the metrics: at size 300 the cap
        // gives 256, k is about 0.853, and 200 screen pixels become about 171.
        const float boxW = box.x * pixelsPerUnit * k, boxH = box.y * pixelsPerUnit * k;
        // At least 1, since 0 would turn wrapping off for a very narrow box.
        const int width = BreakLines(pixels, boxW > 0 ? std::max(1, int(boxW)) : 0);
        const int height = int(m_lines.size() - 1) * TTF_FontLineSkip(m_font) + TTF_FontHeight(m_font);
        out = {pixels, width, height, pixelsPerUnit * k};
        const float ratio = std::min(boxW > 0 && width > 0 ? boxW / float(width) : 1.0f,
                                     boxH > 0 ? boxH / float(height) : 1.0f);
        if (ratio >= 1.0f || size <= smallest || pixels == 1) return true;
        // Each step takes off at least a pixel, which ends the loop, but otherwise at most a
        // tenth: size 40 with ratio 0.7 goes to 36, not 28.
        size = std::max(smallest, std::min(size - 1.0f, size * std::max(ratio, kLeastStep)));
    }
}

}  // namespace Platform
