/*
 * Moves a rect along one axis, by the finger's delta while scrolling and by a decaying speed
 * afterwards. During a drag OnScroll does the moving and UpdateScroll only measures the speed from
 * the distance since the last tick. Once OnEndScroll clears the flag, the same tick turns that
 * speed into a glide.
 */
#include "ui/CScrollable.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Rect.h"
#include "util/RectExtensions.h"

namespace Pavrel::UI {

CScrollable::CScrollable(Platform::Rect& target, SwipeAxis axis, Platform::Vec2 limit)
    : m_target(&target), m_axisInt(int32_t(axis)), m_limit(limit), m_prevPos(target.AnchoredPosition()) {}

float CScrollable::Clamped(float coordinate) const { return std::clamp(coordinate, m_limit.x, m_limit.y); }

void CScrollable::OnScroll(Platform::Vec2 delta) {
    const Platform::Vec2 scaled = RectExtensions::GetScaledPos(*m_target, delta);
    Platform::Vec2 p = m_target->AnchoredPosition();
    SetAlong(p, Clamped(Along(p) + Along(scaled)));
    m_target->SetAnchoredPosition(p);
}

void CScrollable::UpdateScroll(float dt) {
    Platform::Vec2 p = m_target->AnchoredPosition();
    if (m_scrolling) {
        if (dt > 0.0f) {
            const Platform::Vec2 measured = (p - m_prevPos) / dt;
            // the speed reaches the finger's in half a second
            const float t = std::clamp(2.0f * dt, 0.0f, 1.0f);
            m_velocity = m_velocity + (measured - m_velocity) * t;
        }
    } else {
        // The power of dt makes the decay independent of the frame rate: at 0.0001, a quarter
        // second turns 1000 into 100.
        float v = Along(m_velocity) * std::pow(m_decelerationRate, dt);
        if (std::fabs(v) < kStopSpeed) v = 0.0f;
        SetAlong(m_velocity, v);
        // clamped on every tick, so a strip left outside its limits snaps inside
        SetAlong(p, Clamped(Along(p) + v * dt));
        m_target->SetAnchoredPosition(p);
    }
    m_prevPos = m_target->AnchoredPosition();
}

}  // namespace Pavrel::UI
