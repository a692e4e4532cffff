#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/effects/PtdParticle.h"

namespace Pavrel::Pretend {

// Falls from above the area, swaying from side to side and spinning.
class PtdConfetti : public PtdParticle {
public:
    // units above the area's top edge where confetti starts at the least, and
    // below its bottom edge where it has left: the area is at least this tall
    static constexpr int32_t kMargin = 30;

    void InitParticle(PtdParticleController& controller, Platform::Rect& area) override;
    void ResetParticle() override;
    // Fully visible at once.
    void OnShow() override;
    PLATFORM_NO_FIELDS()

protected:
    void UpdateMove(float dt) override;

private:
    // Picks the next x to sway to and the speed towards it.
    void PickSwayTarget();

    float m_targetX = 0.0f;
};

}  // namespace Pavrel::Pretend
