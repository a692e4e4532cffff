#pragma once
#include "tween/CTweenNumber.h"
#include "tween/TweenBehaviour.h"

namespace Pavrel::Tween {

// Counts a number in a text label.
class TweenNumber : public TweenBehaviour<CTweenNumber> {
public:
    NumberData m_numData;

    void Setup() override {
        m_tween = std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, Target(), m_numData, m_loopData);
    }

    PLATFORM_FIELDS(TweenNumber, m_tweenData, m_type, m_numData, m_loopData)
};

}  // namespace Pavrel::Tween
