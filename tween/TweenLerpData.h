#pragma once
#include <memory>
#include <optional>

#include "platform/Math.h"
#include "tween/TweenRecords.h"
#include "tween/TweenValues.h"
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
    bool Lerping(float dt);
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
    void Interpolate(float p);

    TweenValues m_start;
    TweenValues m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_lerpTimer;
    std::optional<Chrono::Timer> m_delayTimer;
    TweenValues m_values;
};

}  // namespace Pavrel::Tween
