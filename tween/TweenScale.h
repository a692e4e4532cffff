#pragma once
#include <vector>

#include "tween/CTweenScale.h"
#include "tween/TweenBehaviour.h"

namespace Pavrel::Tween {

// Scales a node through authored entries.
class TweenScale : public TweenBehaviour<CTweenScale> {
public:
    std::vector<ScaleData> m_scaleData;

    // Replaces the tween; it shares m_scaleData.
    void Setup() override {
        m_tween = std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, Target(), &m_scaleData, m_loopData);
    }

    PLATFORM_FIELDS(TweenScale, m_tweenData, m_type, m_scaleData, m_loopData)
};

}  // namespace Pavrel::Tween
