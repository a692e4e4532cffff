#pragma once
#include <vector>

#include "tween/CTweenColor.h"
#include "tween/TweenBehaviour.h"

namespace Pavrel::Tween {

// Tints an image or text label through authored entries.
class TweenColor : public TweenBehaviour<CTweenColor> {
public:
    std::vector<ColorData> m_colorData;

    // Replaces the tween; it shares m_colorData.
    void Setup() override {
        m_tween = std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, Target(), &m_colorData, m_loopData);
    }

    PLATFORM_FIELDS(TweenColor, m_tweenData, m_type, m_colorData, m_loopData)
};

}  // namespace Pavrel::Tween
