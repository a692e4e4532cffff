#pragma once
#include <cmath>
#include <memory>
#include <optional>

#include "platform/Math.h"
#include "tween/Easings.h"
#include "tween/TweenRecords.h"
#include "tween/TweenValues.h"
#include "util/MathExtensions.h"
#include "util/TimeData.h"
#include "util/Timer.h"

namespace Pavrel::Tween {

// One segment: from a start vector to an end vector over a duration, after a
// delay, shaped by an easing curve. Every constructor ends by replaying it.
class TweenLerpData {
public:
    // Start and end must have the same length; a longer one is cut to the shorter.
    TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData);
    TweenLerpData(float start, float end, TweenData tweenData);
    // Linear, with the given seconds.
    TweenLerpData(float start, float end, float duration, float delay);
    TweenLerpData(TweenValues start, TweenValues end, float duration, float delay);
    TweenLerpData(Platform::Vec2 start, Platform::Vec2 end, float duration, float delay);
    TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData);

    // One step: true while the segment runs. The step that ends the delay applies
    // the start vector and drops the spare time; the step whose elapsed time passes
    // the duration returns false.
    [[gnu::always_inline]] bool Lerping(float dt) {
        if (m_delayTimer) return m_delayTimer->UpdateTimer(dt) || EndDelay();
        if (!m_lerpTimer) return false;
        m_lerpTimer->UpdateTimer(dt);
        const float p = m_lerpTimer->GetPercentage();
        // past the end, or zero elapsed over a zero duration
        if (p > 1.0f || std::isnan(p)) {
            m_lerpTimer.reset();
            return false;
        }
        Interpolate(p);
        return true;
    }
    // Both timers gone; Values <- the end vector.
    void Done();
    // Start and end exchanged in place (a yoyo pass runs backwards).
    void Swap();
    // Values <- the start vector, and a fresh delay drawn from the delay range.
    void Replay();

    const TweenValues& Values() const { return m_values; }
    const TweenValues& Start() const { return m_start; }
    const TweenValues& End() const { return m_end; }

private:
    // Starts the run once the delay is over; true.
    bool EndDelay();
    void Interpolate(float p) {
        // Overshooting curves never carry the value past its target.
        const float e = MathExtensions::Clamp(CEasings::GetEasing(p, m_tweenData.m_easeType), 0.0f, 1.0f);
        m_values.SetLerp(m_start, m_end, e);
    }

    TweenValues m_start;
    TweenValues m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_lerpTimer;
    std::optional<Chrono::Timer> m_delayTimer;
    TweenValues m_values;
};

}  // namespace Pavrel::Tween
