#pragma once
#include <string>
#include <vector>

#include "tween/CTweenEntries.h"

namespace Pavrel::Tween {

// Tweens a rect's x and y scale through the entries.
class CTweenScale : public CTweenEntries<TweenScaleData, ScaleData> {
public:
    CTweenScale(std::string id, Platform::Node& node, Platform::Vec2 scale, float duration, float delay,
                Easing ease, TargetType type);
    CTweenScale(Platform::Node& node, Platform::Vec2 scale, float duration, float delay, Easing ease,
                TargetType type);
    CTweenScale(TargetType type, Platform::Node& node, ScaleData data);
    CTweenScale(std::string id, TargetType type, Platform::Node& node, std::vector<ScaleData> data,
                LoopData loop = {});
    // Shares the caller's entries, which must outlive the tween.
    CTweenScale(std::string id, TargetType type, Platform::Node& node, const std::vector<ScaleData>* data,
                LoopData loop = {});

    void Play() override;
};

}  // namespace Pavrel::Tween
