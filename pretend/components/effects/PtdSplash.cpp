/*
 * Moves a particle like a thrown drop: ResetParticle puts it at the centre and draws its launch
 * speeds and gravity, OnShow starts the timer, and UpdateMove carries it along.
 */
#include "pretend/components/effects/PtdSplash.h"

#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdSplash::InitParticle(PtdParticleController& controller, Platform::Rect& area) {
    PtdParticle::InitParticle(controller, area);
    m_gravity = 0.0f;
    m_alphaInc = 4.0f;
    SetShowDelay(Range(0, 300));
    SetSpeed(Range(0, 180), Range(220, 400));
}

void PtdSplash::ResetParticle() {
    RectExtensions::SetPos(*m_rect, Platform::Vec2{0.0f, 0.0f});
    // The range holds sizes only; the sign drawn here sends the drop left or right.
    m_speedX = float(RandomSigned(RandomIn(m_speedXRange)));
    m_speedY = float(RandomIn(m_speedYRange));
    m_gravity = float(RandomRange(10, 20));
    const float scale = float(RandomRange(90, 100)) / 100.0f;
    RectExtensions::SetScale(*m_rect, Platform::Vec2{scale, scale});
    RectExtensions::SetRotation(*m_rect, float(RandomRange(0, 360)));
    SetAlpha(0.0f);
}

void PtdSplash::OnShow() {
    PtdParticle::OnShow();
    // whole seconds of [1, 2): always one
    StartTimer(float(RandomRange(100, 200) / 100));
}

void PtdSplash::UpdateMove(float dt) {
    // The step uses the speed from before this tick's gravity: at speed 300, gravity 15 and dt
    // 0.02 the drop rises 6 units, then keeps 285.
    RectExtensions::AddPos(*m_rect, Platform::Vec2{m_speedX * dt, m_speedY * dt});
    // once per tick, whatever the tick's length
    m_speedY -= m_gravity;
}

}  // namespace Pavrel::Pretend
