#pragma once
#include <vector>

#include "platform/support/Math.h"
#include "util/Waypoint.h"

namespace Pavrel {

// A walker along a polyline: one Waypoint per leg between consecutive points.
class CPathwayable {
public:
    CPathwayable(const std::vector<Platform::Vec2>& points, float speed);

    // Moves along the current leg; when it ends, the next call starts the next leg
    // (time beyond the end of a leg is dropped). False at either end of the path.
    bool Moving(float dt, bool isBackwards);
    void Reset();
    // Puts the walker on the leg whose midpoint is nearest to curPos (the earlier
    // leg on a tie), at the progress matching its distance from that leg's start.
    void SetProgress(Platform::Vec2 curPos);

    Platform::Vec2 Cur{};
    int CurrentLeg() const { return m_curIdx; }

private:
    std::vector<Waypoint> m_wayPoints;
    int m_curIdx = 0;
};

}  // namespace Pavrel
