/*
 * Carries a particle through delay, fade in, motion and fade out, with three flags and one timer
 * that serves both the delay and, for types that start it again, the visible phase.
 * OnInitTimerShow begins a cycle; the end of UpdateHide either begins another or reports to the
 * controller, depending on the controller's m_isLoop at that moment.
 */
#include "pretend/components/effects/PtdParticle.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "util/ImageExtensions.h"
#include "util/MathExtensions.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdParticle::InitParticle(PtdParticleController& controller, Platform::Rect& area) {
    m_controller = &controller;
    m_area = &area;
    m_rect = &GetRect();
    m_image = &GetNode();
    m_rand = MathExtensions::GetRandom();
    m_speedX = m_speedY = m_speedR = 0.0f;
    m_isPlaying = m_isShowing = m_isHiding = false;
    GetNode().SetActive(false);
    // Runs the derived reset before the derived InitParticle has set its ranges, so these draws
    // are provisional; OnInitTimerShow resets again before a cycle. The area and rect pointers
    // must be set by now, as resets use them.
    ResetParticle();
}

void PtdParticle::UpdateParticle(float dt) {
    if (m_timer) UpdateTimer(dt);
    if (m_isShowing) UpdateShow(dt);
    if (m_isHiding) UpdateHide(dt);
    if (m_isPlaying) UpdateMove(dt);
}

void PtdParticle::UpdateTimer(float dt) {
    if (m_timer->UpdateTimer(dt)) return;
    // Cleared before the calls below, because an OnShow such as PtdDust's puts a new timer in the
    // same member, which a later reset would destroy.
    m_timer.reset();
    if (m_isPlaying)
        OnHide();
    else
        OnShow();
}

void PtdParticle::UpdateShow(float dt) {
    // At a rate of 4 the fade takes a quarter of a second, at 1 a full second.
    const float alpha = Alpha() + m_alphaInc * dt;
    if (alpha < 1.0f) return SetAlpha(alpha);
    SetAlpha(1.0f);
    m_isShowing = false;
}

void PtdParticle::UpdateHide(float dt) {
    const float alpha = Alpha() - m_alphaInc * dt;
    if (alpha > 0.0f) return SetAlpha(alpha);
    SetAlpha(0.0f);
    m_isHiding = false;
    // Must be false before a new delay starts: UpdateTimer reads it to choose between show and
    // hide.
    m_isPlaying = false;
    // restarted while fading out: it waits for its new delay and plays again,
    // and is done once, at the end of that run
    if (m_timer) return;
    if (m_controller->m_isLoop)
        OnInitTimerShow();
    else
        OnDone();
}

void PtdParticle::OnShow() {
    GetNode().SetActive(true);
    m_isPlaying = true;
    m_isShowing = true;
}

void PtdParticle::OnInitTimerShow() {
    ResetParticle();
    SetAlpha(0.0f);
    // A draw of 45 gives a delay of 0.45 s.
    StartTimer(float(RandomIn(m_showDelay)) / 100.0f);
}

void PtdParticle::OnDone() {
    GetNode().SetActive(false);
    m_isPlaying = false;
    m_controller->OnParticleStop();
}

void PtdParticle::SetShowDelay(Range defaultRange) {
    m_showDelay = m_controller->m_showDelay.IsDefault() ? defaultRange : m_controller->m_showDelay;
}

void PtdParticle::SetSpeed(Range defaultRangeSpeedX, Range defaultRangeSpeedY) {
    m_speedXRange =
        m_controller->m_speedXRange.IsDefault() ? defaultRangeSpeedX : m_controller->m_speedXRange;
    m_speedYRange =
        m_controller->m_speedYRange.IsDefault() ? defaultRangeSpeedY : m_controller->m_speedYRange;
}

int32_t PtdParticle::Units(float v) {
    // Converting a float that is not a number or is too large for int32_t is undefined, and clamp
    // lets NaN through, hence the separate test.
    return std::isnan(v) ? 0 : int32_t(std::clamp(v, -kMaxUnits, kMaxUnits));
}

int32_t PtdParticle::HalfWidth() const { return Units(std::nearbyint(RectExtensions::Width(*m_area) * 0.5f)); }
int32_t PtdParticle::HalfHeight() const { return Units(std::nearbyint(RectExtensions::Height(*m_area) * 0.5f)); }

float PtdParticle::Alpha() const { return m_image->image ? ImageExtensions::Alpha(*m_image->image) : 0.0f; }

void PtdParticle::SetAlpha(float alpha) {
    if (m_image->image) ImageExtensions::SetAlpha(*m_image->image, alpha);
}

}  // namespace Pavrel::Pretend
