#pragma once

namespace Pavrel::Chrono {

// A timer's length, elapsed seconds and the factor applied to every advance.
class TimerData {
public:
    explicit TimerData(float max) : Max(max) {}
    TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}

    float Max = 0.0f;
    float Cur = 0.0f;
    float Multiplier = 1.0f;
};

}  // namespace Pavrel::Chrono
