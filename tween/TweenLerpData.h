#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/support/Math.h"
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
        if (m_phase != Phase::Run) return m_phase == Phase::Delay && (m_timer.UpdateTimer(dt) || EndDelay());
        m_timer.UpdateTimer(dt);
        const float p = m_timer.GetPercentage();
        // past the end, or zero elapsed over a zero duration
        if (p > 1.0f || std::isnan(p)) {
            m_phase = Phase::Over;
            return false;
        }
        Interpolate(p);
        return true;
    }
    // Over; Values <- the end vector.
    void Done();
    // Start and end exchanged in place (a yoyo pass runs backwards).
    void Swap();
    // Values <- the start vector, and a fresh delay drawn from the delay range.
    void Replay();

    const TweenValues& Values() const { return m_values; }
    const TweenValues& Start() const { return m_start; }
    const TweenValues& End() const { return m_end; }

    // The run, for a pooled step that takes it over: true while interpolating
    // (the delay is over and the end not passed); its elapsed and total seconds.
    bool IsRunning() const { return m_phase == Phase::Run; }
    float Elapsed() const { return m_timer.GetCurrentTime(); }
    float Length() const { return m_length; }
    Easing Ease() const { return m_tweenData.m_easeType; }
    // Takes the run back at `elapsed` seconds. Values stay as they were: every
    // later step, end or fast-forward rewrites them before they are read.
    void RunAt(float elapsed);
    // Takes a replay back `elapsed` seconds into its delay of `delay` seconds.
    void DelayAt(float elapsed, float delay);
    // The delay of every replay when neither it nor the run's length is drawn at
    // random (each range one value, as clamped by its first draw); none otherwise.
    // Asked while running, when both have been drawn once. Time data is authored:
    // nothing but that clamp changes it, so the answer holds for later passes.
    std::optional<float> FixedDelay() const;

    // The fraction of the way at progress p. Overshooting curves never carry the
    // value past its target.
    static float EasedFraction(float p, Easing ease) {
        return MathExtensions::Clamp(CEasings::GetEasing(p, ease), 0.0f, 1.0f);
    }

private:
    enum class Phase : uint8_t { Delay, Run, Over };

    // Starts the run once the delay is over; true.
    bool EndDelay();
    void Interpolate(float p) { m_values.SetLerp(m_start, m_end, EasedFraction(p, m_tweenData.m_easeType)); }

    TweenValues m_start;
    TweenValues m_end;
    TweenData m_tweenData;
    // the delay while in Delay, the run while in Run
    Chrono::Timer m_timer{0.0f};
    // the run's seconds, drawn when the delay ended
    float m_length = 0.0f;
    Phase m_phase = Phase::Over;
    TweenValues m_values;
};

}  // namespace Pavrel::Tween
