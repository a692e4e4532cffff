#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/effects/PtdParticle.h"

namespace Pavrel::Pretend {

// Drops thrown up from the centre that fall back, visible for one second.
class PtdSplash : public PtdParticle {
public:
    void InitParticle(PtdParticleController& controller, Platform::Rect& area) override;
    void ResetParticle() override;
    // Visible for one second.
    void OnShow() override;
    PLATFORM_NO_FIELDS()

protected:
    void UpdateMove(float dt) override;

private:
    // taken off the vertical speed every tick
    float m_gravity = 0.0f;
};

}  // namespace Pavrel::Pretend
