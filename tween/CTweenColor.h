#pragma once
#include <string>
#include <vector>

#include "tween/CTweenEntries.h"

namespace Pavrel::Tween {

// Tweens the four channels of an image's or a text label's colour.
class CTweenColor : public CTweenEntries<TweenColorData, ColorData> {
public:
    CTweenColor(Platform::Node& node, Platform::Color color, float duration, float delay, Easing ease,
                TargetType type);
    CTweenColor(std::string id, TargetType type, Platform::Node& node, std::vector<ColorData> data,
                LoopData loop = {});
    // Shares the caller's entries, which must outlive the tween.
    CTweenColor(std::string id, TargetType type, Platform::Node& node, const std::vector<ColorData>* data,
                LoopData loop = {});

    void Play() override;
};

}  // namespace Pavrel::Tween
