#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/effects/PtdParticle.h"

namespace Pavrel::Pretend {

// Sparkles that blink up and down once in place.
class PtdTwinkle : public PtdParticle {
public:
    void InitParticle(PtdParticleController& controller, Platform::Rect& area) override;
    void ResetParticle() override;
    PLATFORM_NO_FIELDS()

protected:
    void UpdateMove(float dt) override;

private:
    float m_posX = 0.0f;
    float m_posY = 0.0f;
    // alpha per tick, turning at full and at none
    float m_speed = 0.0f;
};

}  // namespace Pavrel::Pretend
