#pragma once
#include <vector>

#include "tween/CTweenFade.h"
#include "tween/TweenBehaviour.h"

namespace Pavrel::Tween {

// Fades an image, a text label or an alpha group through authored entries.
class TweenFade : public TweenBehaviour<CTweenFade> {
public:
    std::vector<FadeData> m_fadeData;
    // start from the opposite of where the fade ends
    bool m_shouldFlipOnStart = false;

    // Replaces the tween; it shares m_fadeData.
    void Setup() override {
        m_tween = std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, Target(), &m_fadeData, m_loopData,
                                               m_shouldFlipOnStart);
        m_tween->Setup();
    }

    PLATFORM_FIELDS(TweenFade, m_tweenData, m_type, m_fadeData, m_loopData, m_shouldFlipOnStart)
};

}  // namespace Pavrel::Tween
