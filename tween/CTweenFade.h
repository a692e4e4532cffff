#pragma once
#include <string>
#include <vector>

#include "tween/CTweenEntries.h"

namespace Pavrel::Tween {

// Tweens the alpha of an image, a text label or an alpha group.
class CTweenFade : public CTweenEntries<TweenFadeData, FadeData> {
public:
    // Linear.
    CTweenFade(Platform::Node& node, float alpha, float duration, TargetType type, bool shouldFlipOnStart);
    CTweenFade(Platform::Node& node, float alpha, float duration, float delay, Easing ease, TargetType type);
    CTweenFade(TargetType type, Platform::Node& node, FadeData fadeData);
    CTweenFade(std::string id, TargetType type, Platform::Node& node, std::vector<FadeData> fadeData,
               bool shouldFlipOnStart);
    CTweenFade(TargetType type, Platform::Node& node, std::vector<FadeData> fadeData, bool shouldFlipOnStart);
    CTweenFade(std::string id, TargetType type, Platform::Node& node, std::vector<FadeData> fadeData,
               LoopData loopData, bool shouldFlipOnStart);
    // Shares the caller's entries, which must outlive the tween.
    CTweenFade(std::string id, TargetType type, Platform::Node& node, const std::vector<FadeData>* fadeData,
               LoopData loopData, bool shouldFlipOnStart);

    // With the flip flag the alpha first jumps to the opposite of where the fade
    // ends: a fade ending opaque (>= 1) starts transparent, and the other way round.
    void Play() override;

private:
    bool m_shouldFlipOnStart = false;
};

}  // namespace Pavrel::Tween
