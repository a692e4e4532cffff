#pragma once
#include <string>
#include <vector>

#include "tween/CTweenEntries.h"

namespace Pavrel::Tween {

// Tweens a rect's world rotation about the viewer axis, in degrees.
class CTweenRotation : public CTweenEntries<TweenRotationData, RotationData> {
public:
    CTweenRotation(TargetType type, Platform::Node& node, RotationData data);
    CTweenRotation(Platform::Node& node, float rotation, float duration, Easing ease, TargetType type);
    CTweenRotation(std::string id, TargetType type, Platform::Node& node, RotationData data);
    CTweenRotation(std::string id, TargetType type, Platform::Node& node, std::vector<RotationData> data,
                   LoopData loop = {});
    // Shares the caller's entries, which must outlive the tween.
    CTweenRotation(std::string id, TargetType type, Platform::Node& node,
                   const std::vector<RotationData>* data, LoopData loop = {});

    // The angle reads 0..360; a segment whose previous angle is above 180 starts
    // from its equivalent below 0, so that "To" turns the short way (350 To 0 runs
    // from -10). A "By" entry adds to the unadjusted previous angle.
    void Play() override;
};

}  // namespace Pavrel::Tween
