#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/support/Math.h"

namespace Platform {

// One line of a laid-out label: its code points [begin, end) and its width in
// pixels, trailing spaces left out.
struct TextLine {
    size_t begin, end;
    int width;
};

// Where a label's lines fit its box: the glyph size they are rasterised at, the
// block they fill (in those pixels) and how many of them make a canvas unit.
struct TextFit {
    int pixels = 0;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1.0f;
};

// Breaks labels into lines (at each line break, and at the last space before a
// line grows wider than its box) and finds the size at which the lines fit the
// box: the authored size, or smaller where they would spill out of it, down to
// kMinFontScale of it (where the text spills). Advances and kerning come from
// the font's metrics, so measuring rasterises nothing and the dump and the
// renderer measure alike.
class TextMeasure {
public:
    // the smallest share of its authored size a label is shrunk to
    static constexpr float kMinFontScale = 0.5f;
    // glyph sizes beyond this are drawn scaled up rather than rasterised (a glyph
    // must fit a glyph page)
    static constexpr int kMaxFontPixels = 256;
    // a label longer than this many code points is cut there
    static constexpr size_t kMaxCodepoints = 4096;

    // The font file in use (the system's DejaVu Sans Bold); empty when none was found.
    static std::filesystem::path FontFile();

    TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;
    ~TextMeasure();

    // Fits `text` of `fontSize` canvas units to `box` (canvas units; 0: unbounded
    // that way) drawn at `pixelsPerUnit`; false when there is no font.
    bool Fit(const std::string& text, float fontSize, Vec2 box, float pixelsPerUnit, TextFit& out);
    // The last fitted label's code points and lines.
    const std::vector<uint32_t>& Codepoints() const { return m_codepoints; }
    const std::vector<TextLine>& Lines() const { return m_lines; }

private:
    // Lines at `pixels`, wrapped at `wrap` pixels (0: not wrapped); the widest line's width.
    int BreakLines(int pixels, int wrap);

    bool m_ttfStarted = false;
    // one face, sized for each measurement
    TTF_Font* m_font = nullptr;
    int m_pixels = 0;
    std::vector<uint32_t> m_codepoints;
    std::vector<TextLine> m_lines;
};

}  // namespace Platform
