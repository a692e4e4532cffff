#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/components/effects/PtdParticle.h"
#include "tween/CTweenMove.h"
#include "tween/ITween.h"
#include "tween/TweenRecords.h"

namespace Pavrel::Pretend {

// Shoots out from the controller's centre in a straight line past one of the
// area's edges under a linear move, and fades out quickly when it arrives. The
// move starts at reset but advances only while the particle plays.
class PtdSpread : public PtdParticle {
public:
    void InitParticle(PtdParticleController& controller, Platform::Rect& area) override;
    void ResetParticle() override;
    PLATFORM_NO_FIELDS()

protected:
    void UpdateMove(float dt) override;
    void OnDone() override;

private:
    // a in [range1, range2), negated with probability one half
    float GetRandomTarget(int32_t range1, int32_t range2);
    // A linear move to the target over (a draw of the X range) / 100 seconds,
    // started at once; its end hides the particle.
    void InitTween();

    // One move per particle, aimed anew at every reset: its entry is shared, so
    // a new flight allocates no new tween.
    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    std::vector<Tween::MoveData> m_moveData;
    float m_targetX = 0.0f;
    float m_targetY = 0.0f;
    std::vector<Tween::ITween*> m_tweens;
};

}  // namespace Pavrel::Pretend
