/*
 * Walks a point along a polyline by passing each step to the leg at m_curIdx and copying that
 * leg's Cur out. The index changes by one when a leg reports its end, and SetProgress resets every
 * leg before choosing a new one.
 */
#include "util/Pathwayable.h"

#include "util/MathExtensions.h"

namespace Pavrel {

CPathwayable::CPathwayable(const std::vector<Platform::Vec2>& points, float speed) {
    // Fewer than two points make no legs, and Moving then returns false at once.
    for (size_t i = 0; i + 1 < points.size(); ++i) m_wayPoints.emplace_back(points[i], points[i + 1], speed);
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
    if (m_wayPoints.empty()) return false;
    Waypoint& leg = m_wayPoints[size_t(m_curIdx)];
    const bool ok = leg.Moving(dt, isBackwards);
    Cur = leg.Cur;
    if (ok) return true;
    const int last = int(m_wayPoints.size()) - 1;
    if ((isBackwards && m_curIdx == 0) || (!isBackwards && m_curIdx == last)) return false;
    m_curIdx = MathExtensions::Clamp(m_curIdx + (isBackwards ? -1 : 1), 0, last);
    return true;
}

void CPathwayable::Reset() {
    m_curIdx = 0;
    for (Waypoint& w : m_wayPoints) w.Reset();
}

void CPathwayable::SetProgress(Platform::Vec2 curPos) {
    Reset();
    if (m_wayPoints.empty()) return;
    size_t nearest = 0;
    float best = (m_wayPoints[0].Mid() - curPos).Length();
    for (size_t i = 1; i < m_wayPoints.size(); ++i) {
        const float d = (m_wayPoints[i].Mid() - curPos).Length();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    m_curIdx = int(nearest);
    Waypoint& leg = m_wayPoints[nearest];
    // On a zero-length leg with curPos at its start this is 0 / 0; Clamp turns the NaN into 0.
    leg.Progress =
        MathExtensions::Clamp((curPos - leg.Min).Length() / (leg.Max - leg.Min).Length(), 0.0f, 1.0f);
}

}  // namespace Pavrel
