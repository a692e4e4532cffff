#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/effects/PtdParticle.h"

namespace Pavrel::Pretend {

// Puffs that appear anywhere in the area, drift and rise, and fade after a
// whole number of seconds.
class PtdDust : public PtdParticle {
public:
    void InitParticle(PtdParticleController& controller, Platform::Rect& area) override;
    void ResetParticle() override;
    // Visible for 1, 2 or 3 whole seconds.
    void OnShow() override;
    PLATFORM_NO_FIELDS()

protected:
    void UpdateMove(float dt) override;

private:
    // added to the vertical speed every tick
    float m_speedDistance = 0.0f;
};

}  // namespace Pavrel::Pretend
