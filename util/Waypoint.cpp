/*
 * Moves a point along a segment by clamped progress.
 */
#include "util/Waypoint.h"

#include "util/MathExtensions.h"

namespace Pavrel {

bool Waypoint::Moving(float dt, bool isBackwards) {
    const float p = Progress + (isBackwards ? -2.0f : 1.0f) * m_speed * dt;
    const float clamped = MathExtensions::Clamp(p, 0.0f, 1.0f);
    Cur = Min + (Max - Min) * clamped;
    Progress = clamped;
    // A step to p = 1.2 returns false with Cur already at Max.
    return 0.0f < p && p <= 1.0f;
}

}  // namespace Pavrel
