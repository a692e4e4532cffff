/*
 * Blinks a particle at a random spot: ResetParticle places it with zero alpha, then UpdateMove
 * raises and lowers the alpha and hides it at the bottom. InitParticle must run first, as it sets
 * the area and the alpha step.
 */
#include "pretend/components/effects/PtdTwinkle.h"

#include "platform/scene/Rect.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdTwinkle::InitParticle(PtdParticleController& controller, Platform::Rect& area) {
    PtdParticle::InitParticle(controller, area);
    // the blink is the motion; the base fade does nothing
    m_alphaInc = 0.0f;
    m_area = &area;
    SetShowDelay(Range(0, 250));
    SetSpeed(Range(11, 11), Range(11, 11));
    // Only the lower bound of the X range counts: 11 becomes a step of 0.11, so alpha is about
    // 0.99 after nine ticks and turns at the tenth.
    m_speed = float(m_speedXRange.min) / 100.0f;
}

void PtdTwinkle::ResetParticle() {
    // half sides truncated, not rounded
    const int32_t halfH = Units(RectExtensions::Height(*m_area) * 0.5f);
    const int32_t halfW = Units(RectExtensions::Width(*m_area) * 0.5f);
    m_posY = float(RandomSigned(RandomRange(0, halfH)));
    m_posX = float(RandomSigned(RandomRange(0, halfW)));
    RectExtensions::SetPos(*m_rect, Platform::Vec2{m_posX, m_posY});
    const float scale = float(RandomRange(20, 100)) / 100.0f;
    RectExtensions::SetScale(*m_rect, Platform::Vec2{scale, scale});
    RectExtensions::SetRotation(*m_rect, float(RandomRange(0, 360)));
    SetAlpha(0.0f);
}

void PtdTwinkle::UpdateMove(float /*dt*/) {
    // once per tick, whatever the tick's length
    const float alpha = Alpha() + m_speed;
    SetAlpha(alpha);
    // The turn at zero also leaves the step positive for the next blink.
    if (alpha >= 1.0f || alpha <= 0.0f) m_speed = -m_speed;
    if (alpha <= 0.0f) OnHide();
}

}  // namespace Pavrel::Pretend
