#pragma once
#include <string>
#include <vector>

#include "tween/CTweenEntries.h"

namespace Pavrel::Tween {

// Tweens a rect's anchored position through the entries.
class CTweenMove : public CTweenEntries<TweenMoveData, MoveData> {
public:
    CTweenMove(std::string id, Platform::Node& node, Platform::Vec2 pos, float duration, Easing ease,
               TargetType type);
    // The duration is drawn from the range; no delay.
    CTweenMove(Platform::Node& node, Platform::Vec2 pos, RangeData range, Easing ease, TargetType type);
    CTweenMove(Platform::Node& node, Platform::Vec2 pos, float duration, Easing ease, TargetType type);
    CTweenMove(Platform::Node& node, std::vector<MoveData> moves, TargetType type);
    CTweenMove(TargetType type, Platform::Node& node, MoveData moveData);
    CTweenMove(std::string id, TargetType type, Platform::Node& node, std::vector<MoveData> moveData,
               LoopData loop = {});
    // Shares the caller's entries, which must outlive the tween.
    CTweenMove(std::string id, TargetType type, Platform::Node& node, const std::vector<MoveData>* moveData,
               LoopData loop = {});

    void Play() override;
};

}  // namespace Pavrel::Tween
