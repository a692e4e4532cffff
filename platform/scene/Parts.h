#pragma once
#include <cstdint>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/support/Math.h"

namespace Platform {

enum class FillMethod : int32_t { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };
PLATFORM_ENUM_NAMES(FillMethod, "None", "Horizontal", "Vertical", "Radial360")

// A sprite drawn in its node's rect.
struct Image {
    SpritePtr sprite;
    Color color;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    // 0 fills from the left / bottom / top (radial), 1 from the right / top.
    int32_t fillOrigin = 0;
    bool preserveAspect = false;
    bool catchesPointer = true;

    Vec2 NaturalSize() const { return sprite ? sprite->NaturalSize() : Vec2{}; }
    PLATFORM_FIELDS(Image, sprite, color, fillAmount, fillMethod, fillOrigin, preserveAspect, catchesPointer)
};

enum class TextAlign : int32_t { Left = 0, Center = 1, Right = 2 };
PLATFORM_ENUM_NAMES(TextAlign, "Left", "Center", "Right")

struct TextLabel {
    // the longest text and the largest font size a label takes: beyond them one
    // label's drawing would stall a frame
    static constexpr size_t kMaxTextBytes = 1024;
    static constexpr float kMaxFontSize = 512.0f;

    // Cuts the text to kMaxTextBytes (at a character's start) and lowers the font
    // size to kMaxFontSize; says what it changed, empty when nothing.
    std::string Bound();

    // the catalog's text shown (resolved when the scene loads); empty: `text` as authored
    std::string key;
    std::string text;
    Color color{0, 0, 0, 1};
    float fontSize = 36.0f;
    TextAlign align = TextAlign::Center;
    PLATFORM_FIELDS(TextLabel, key, text, color, fontSize, align)
};

// Opacity over a node's subtree.
struct AlphaGroup {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;
    PLATFORM_FIELDS(AlphaGroup, alpha, interactable, blocksPointer)
};

// Children are clipped to the node's rect.
struct RectMask {
    bool enabled = true;
    PLATFORM_FIELDS(RectMask, enabled)
};

// Children are clipped to the node's image.
struct ShapeMask {
    bool enabled = true;
    bool showGraphic = true;
    PLATFORM_FIELDS(ShapeMask, enabled, showGraphic)
};

enum class ScaleMatch : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
PLATFORM_ENUM_NAMES(ScaleMatch, "MatchWidthOrHeight", "Expand", "Shrink")

// Scales a root canvas to the screen.
struct ScreenScaler {
    Vec2 referenceResolution{1080, 1920};
    ScaleMatch match = ScaleMatch::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;

    float Factor(Vec2 screen) const;
    PLATFORM_FIELDS(ScreenScaler, referenceResolution, match, matchWidthOrHeight)
};

}  // namespace Platform
