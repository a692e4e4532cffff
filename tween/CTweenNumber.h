#pragma once
#include <string>

#include "tween/CTweenBase.h"

namespace Pavrel::Tween {

// Counts a number shown in a text label from m_from to m_to.
class CTweenNumber : public CTweenBase<TweenNumberData> {
public:
    CTweenNumber(std::string id, TargetType type, Platform::Node& node, NumberData data, LoopData loop = {});

    // One segment; the label is not read.
    void Play() override;

private:
    NumberData m_data;
};

}  // namespace Pavrel::Tween
