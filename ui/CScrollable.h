#pragma once
#include <cstdint>

#include "platform/support/Math.h"
#include "ui/SwipeEventData.h"

namespace Platform {
class Rect;
}

namespace Pavrel::UI {

// Scrolls one rect along one axis between two limits: it follows the finger while
// it is down and glides on after release with a speed that decays to nothing. The
// owner wires its gesture handler's swipe listeners to the three scroll calls and
// ticks UpdateScroll every frame; nothing is allocated per tick.
class CScrollable {
public:
    // limit: lowest (x) and highest (y) anchored position along the axis
    CScrollable(Platform::Rect& target, SwipeAxis axis, Platform::Vec2 limit);

    // dt in seconds
    void UpdateScroll(float dt);
    void OnBeginScroll() { m_scrolling = true; }
    // delta: the pointer's movement in screen pixels
    void OnScroll(Platform::Vec2 delta);
    void OnEndScroll() { m_scrolling = false; }

    bool IsScrolling() const { return m_scrolling; }
    // canvas units per second along the axis
    float Speed() const { return Along(m_velocity); }

    // the fraction of the speed left after one second of gliding
    static constexpr float kDecelerationRate = 0.0001f;
    // canvas units per second below which a glide stops
    static constexpr float kStopSpeed = 1.0f;

private:
    float Along(Platform::Vec2 v) const { return m_axisInt == 0 ? v.x : v.y; }
    void SetAlong(Platform::Vec2& v, float value) const { (m_axisInt == 0 ? v.x : v.y) = value; }
    float Clamped(float coordinate) const;

    Platform::Rect* m_target;
    int32_t m_axisInt;
    Platform::Vec2 m_limit;
    Platform::Vec2 m_velocity{};
    Platform::Vec2 m_prevPos{};
    float m_decelerationRate = kDecelerationRate;
    bool m_scrolling = false;
};

}  // namespace Pavrel::UI
