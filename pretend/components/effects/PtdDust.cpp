/*
 * Gives a particle the drift of dust: a random place, size and angle at reset, then a sideways
 * speed that stays and a vertical one that grows. Its end comes from a timer, not from leaving the
 * area.
 */
#include "pretend/components/effects/PtdDust.h"

#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdDust::InitParticle(PtdParticleController& controller, Platform::Rect& area) {
    PtdParticle::InitParticle(controller, area);
    m_alphaInc = 4.0f;
    SetShowDelay(Range(0, 60));
    SetSpeed(Range(1, 40), Range(20, 80));
}

void PtdDust::ResetParticle() {
    const int32_t halfW = HalfWidth();
    const int32_t halfH = HalfHeight();
    const float x = float(RandomRange(-halfW, halfW));
    const float y = float(RandomRange(-halfH, halfH));
    RectExtensions::SetPos(*m_rect, {x, y});
    m_speedX = float(RandomSigned(RandomIn(m_speedXRange)));
    // Starts downwards and turns: from -50 with a step of 5 the speed is 0 after ten ticks, then
    // the puff rises.
    m_speedY = -float(RandomIn(m_speedYRange));
    m_speedDistance = float(RandomRange(2, 8));
    const float scale = float(RandomRange(20, 100)) / 100.0f;
    RectExtensions::SetScale(*m_rect, Platform::Vec2{scale, scale});
    RectExtensions::SetRotation(*m_rect, float(RandomRange(0, 360)));
    SetAlpha(0.0f);
}

void PtdDust::OnShow() {
    // The show delay's timer is gone by now, so the same m_timer can time the visible phase; at
    // its end m_isPlaying is set and the particle hides.
    PtdParticle::OnShow();
    // whole seconds: the hundredths are dropped
    StartTimer(float(RandomRange(100, 400) / 100));
}

void PtdDust::UpdateMove(float dt) {
    RectExtensions::AddPos(*m_rect, Platform::Vec2{m_speedX * dt, m_speedY * dt});
    // once per tick, whatever the tick's length
    m_speedY += m_speedDistance;
}

}  // namespace Pavrel::Pretend
