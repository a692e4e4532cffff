/*
 * Limits what a label may ask the renderer to draw, and reduces screen and reference sizes to one
 * scale factor. The two jobs share no state.
 */
#include "platform/scene/Parts.h"

#include <algorithm>
#include <cmath>

namespace Platform {

std::string TextLabel::Bound() {
    std::string what;
    if (text.size() > kMaxTextBytes) {
        size_t cut = kMaxTextBytes;
        // back to the first byte of a UTF-8 sequence
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        what = "text longer than " + std::to_string(kMaxTextBytes) + " bytes: cut";
    }
    if (fontSize > kMaxFontSize) {
        fontSize = kMaxFontSize;
        what += (what.empty() ? "" : "; ") + std::string("font size above ") + std::to_string(int(kMaxFontSize)) +
                ": lowered to it";
    }
    return what;
}

float ScreenScaler::Factor(Vec2 screen) const {
    // A zero or negative size would divide by zero or reach log2 below, so the scale stays 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (match) {
        case ScaleMatch::Expand: return std::min(sx, sy);
        case ScaleMatch::Shrink: return std::max(sx, sy);
        case ScaleMatch::MatchWidthOrHeight:
        default: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending in log2 space lets doubling and halving cancel: sx = 2, sy = 0.5, t = 0.5
            // gives exp2(0) = 1, where a plain average would give 1.25.
            return std::exp2(std::log2(sx) * (1.0f - t) + std::log2(sy) * t);
        }
    }
}

}  // namespace Platform
