#pragma once
#include <cstdint>

#include "util/TimerData.h"

namespace Pavrel::Chrono {

// Elapsed time against a length; owners pass the seconds in.
class Timer {
public:
    explicit Timer(float max) : m_data(max) {}
    explicit Timer(int32_t max) : m_data(float(max)) {}
    explicit Timer(const TimerData& timerData) : m_data(timerData) {}

    // Cur += Multiplier * dT; true while Cur <= Max.
    bool UpdateTimer(float dT) {
        m_data.Cur += m_data.Multiplier * dT;
        return m_data.Cur <= m_data.Max;
    }
    // Not clamped: above 1 once run out, infinite or NaN for a zero length.
    float GetPercentage() const { return m_data.Cur / m_data.Max; }
    float GetCurrentTime() const { return m_data.Cur; }
    // The time left; negative once run past the end.
    float GetDeltaTime() const { return m_data.Max - m_data.Cur; }
    // Gives the timer `time` more seconds to run (Cur stays within 0..Max).
    void AddTime(float time);
    void Reset() { m_data.Cur = 0.0f; }

private:
    TimerData m_data;
};

}  // namespace Pavrel::Chrono
