/*
 * Moves one piece of confetti down through the area while it sways and spins. ResetParticle draws
 * a start above the top edge, UpdateMove carries it down, and PickSwayTarget is called again
 * whenever the current sway target is reached. Passing the bottom edge starts the fade out of the
 * base class.
 */
#include "pretend/components/effects/PtdConfetti.h"

#include <cmath>

#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdConfetti::InitParticle(PtdParticleController& controller, Platform::Rect& area) {
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 1.0f;
    // An empty range yields its lower bound, so the default delay is 1 hundredth, or 0.01 s.
    SetShowDelay(Range(1, 1));
    SetSpeed(Range(20, 50), Range(70, 400));
}

void PtdConfetti::ResetParticle() {
    const int32_t height = Units(std::nearbyint(RectExtensions::Height(*m_area)));
    const float x = float(RandomSigned(RandomRange(0, HalfWidth())));
    // For an area 300 units tall the start lies between 150 + 30 = 180 and 150 + 299 = 449.
    const float y = float(HalfHeight()) + float(RandomRange(kMargin, height));
    RectExtensions::SetPos(*m_rect, {x, y});
    m_speedY = float(RandomIn(m_speedYRange));
    m_speedR = float(RandomSigned(RandomRange(100, 200)));
    RectExtensions::SetRotation(*m_rect, 0.0f);
    PickSwayTarget();
}

void PtdConfetti::PickSwayTarget() {
    int32_t t = RandomRange(300, 600);
    m_speedX = float(RandomIn(m_speedXRange));
    // Distance and speed change sign together, so the speed points at the target.
    if (ParticleRandom::Coin(m_rand)) {
        t = -t;
        m_speedX = -m_speedX;
    }
    m_targetX = RectExtensions::X(*m_rect) + float(t);
}

void PtdConfetti::OnShow() {
    PtdParticle::OnShow();
    SetAlpha(1.0f);
}

void PtdConfetti::UpdateMove(float dt) {
    RectExtensions::AddPosY(*m_rect, -m_speedY * dt);
    RectExtensions::SetRotation(*m_rect, RectExtensions::Rotation(*m_rect) + m_speedR * dt);
    const float x = RectExtensions::X(*m_rect);
    const float step = m_speedX * dt;
    // Moving right from 498 by 3 passes a target of 500: x is set to 500 and a new target is drawn
    // from there.
    const bool passes = step <= 0.0f ? m_targetX > x + step : m_targetX < x + step;
    if (passes) {
        RectExtensions::SetX(*m_rect, m_targetX);
        PickSwayTarget();
    } else {
        RectExtensions::SetX(*m_rect, x + step);
    }
    if (RectExtensions::Y(*m_rect) < -(RectExtensions::Height(*m_area) * 0.5f) - float(kMargin)) OnHide();
}

}  // namespace Pavrel::Pretend
