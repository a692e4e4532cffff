/*
 * Runs one segment of a tween: start, end and current values, with a timer that serves first the
 * delay and then the run. Replay puts it at its start in the delay phase, EndDelay moves it on to
 * running, and Done closes it at its end values. RunAt and DelayAt set the timer to a given point
 * without drawing new times.
 */
#include "tween/TweenLerpData.h"

#include <algorithm>

#include "platform/support/Log.h"

namespace Pavrel::Tween {
namespace {
// A missing time data runs as zero seconds.
float Draw(const std::shared_ptr<TimeData>& time, RangeData TimeData::*range) {
    // The member pointer picks which range to draw from, the delay or the duration.
    return time ? ((*time).*range).GetRand() : 0.0f;
}
}  // namespace

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData)
    : m_start(start), m_end(end), m_tweenData(std::move(tweenData)) {
    // Later code indexes both arrays by the same i, so they must match: lengths 3 and 2 are both
    // cut to 2.
    if (m_start.size() != m_end.size()) {
        Platform::Log::Error("a tween segment's start and end differ in length");
        const size_t n = std::min(m_start.size(), m_end.size());
        m_start = TweenValues(m_start.Span().first(n));
        m_end = TweenValues(m_end.Span().first(n));
    }
    // Comes after the trimming, because it copies m_start into the current values.
    Replay();
}

TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, std::move(tweenData)) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, TweenData(MakeTime(duration, delay))) {}

TweenLerpData::TweenLerpData(TweenValues start, TweenValues end, float duration, float delay)
    : TweenLerpData(start, end, TweenData(MakeTime(duration, delay))) {}

TweenLerpData::TweenLerpData(Platform::Vec2 start, Platform::Vec2 end, float duration, float delay)
    : TweenLerpData(TweenValues(start), TweenValues(end), TweenData(MakeTime(duration, delay))) {}

TweenLerpData::TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData)
    : TweenLerpData(TweenValues{start}, TweenValues{end}, TweenData(std::move(timeData))) {}

void TweenLerpData::Replay() {
    m_values = m_start;
    // Only the delay is drawn here; the duration waits for EndDelay, so each replay can get new
    // times from a range.
    m_timer = Chrono::Timer(Draw(m_tweenData.m_timeData, &TimeData::m_delay));
    m_phase = Phase::Delay;
}

bool TweenLerpData::EndDelay() {
    // Kept in m_length so that RunAt can rebuild the timer with the same duration instead of
    // drawing another.
    m_length = Draw(m_tweenData.m_timeData, &TimeData::m_duration);
    m_timer = Chrono::Timer(m_length);
    m_phase = Phase::Run;
    return true;
}

void TweenLerpData::RunAt(float elapsed) {
    // Phase and current values stay as they are.
    Chrono::TimerData run(m_length);
    run.Cur = elapsed;
    m_timer = Chrono::Timer(run);
}

void TweenLerpData::DelayAt(float elapsed, float delay) {
    m_values = m_start;
    Chrono::TimerData wait(delay);
    wait.Cur = elapsed;
    m_timer = Chrono::Timer(wait);
    m_phase = Phase::Delay;
}

std::optional<float> TweenLerpData::FixedDelay() const {
    const std::shared_ptr<TimeData>& time = m_tweenData.m_timeData;
    if (!time) return 0.0f;
    const auto fixed = [](const RangeData& r) { return MathExtensions::Approximately(r.m_max, r.m_min); };
    // Both ranges must be fixed: a delay of 0.5 to 0.5 with a duration of 1 to 2 gives no value.
    if (!fixed(time->m_delay) || !fixed(time->m_duration)) return std::nullopt;
    // what every later draw returns
    return time->m_delay.m_max;
}

void TweenLerpData::Done() {
    m_phase = Phase::Over;
    // Sets the end exactly, whatever the last step had reached.
    m_values = m_end;
}

void TweenLerpData::Swap() {
    // Start 0 and end 10 become 10 and 0; the current values and the timer change only with the
    // next Replay.
    for (size_t i = 0; i < m_start.size(); ++i) std::swap(m_start[i], m_end[i]);
}

}  // namespace Pavrel::Tween
