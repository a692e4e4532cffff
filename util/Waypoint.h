#pragma once
#include "platform/support/Math.h"

namespace Pavrel {

// A straight path from Min to Max walked by progress.
class Waypoint {
public:
    // speed: fraction of the path per second
    Waypoint(Platform::Vec2 start, Platform::Vec2 end, float speed) : m_speed(speed), Min(start), Max(end) {}

    Platform::Vec2 Mid() const { return (Max + Min) * 0.5f; }
    // Advances by speed * dt (twice as fast backwards); true while the unclamped
    // progress p is in 0 < p <= 1.
    bool Moving(float dt, bool isBackwards);
    void Reset() {
        Progress = 0.0f;
        Cur = Min;
    }

    float m_speed = 0.0f;
    Platform::Vec2 Cur{};
    Platform::Vec2 Min{};
    Platform::Vec2 Max{};
    float Progress = 0.0f;
};

}  // namespace Pavrel
