#pragma once
#include <vector>

#include "tween/CTweenRotation.h"
#include "tween/TweenBehaviour.h"

namespace Pavrel::Tween {

// Turns a node through authored entries.
class TweenRotation : public TweenBehaviour<CTweenRotation> {
public:
    std::vector<RotationData> m_rotationData;

    // Replaces the tween; it shares m_rotationData.
    void Setup() override {
        m_tween =
            std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, Target(), &m_rotationData, m_loopData);
    }

    PLATFORM_FIELDS(TweenRotation, m_tweenData, m_type, m_rotationData, m_loopData)
};

}  // namespace Pavrel::Tween
