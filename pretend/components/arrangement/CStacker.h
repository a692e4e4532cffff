#pragma once
#include <cstdint>
#include <vector>

#include "platform/support/Math.h"
#include "pretend/components/arrangement/CAllignable.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

// Stacks rects along one axis from a start point: each next slot lies the
// previous rect's size (times the direction) plus the spacing further on.
class CStacker {
public:
    // axis 0 = x, 1 = y; direction +1 or -1; time in seconds
    CStacker(const std::vector<Platform::Rect*>& rects, Platform::Vec2 startPos, int32_t axis,
             int32_t direction, float spacing, float time);
    CStacker() = default;

    // A new arrangement in place of the current one, reusing its storage (a stack
    // that re-arranges on every change then allocates nothing once it is full).
    void Rebuild(const std::vector<Platform::Rect*>& rects, Platform::Vec2 startPos, int32_t axis,
                 int32_t direction, float spacing, float time);
    void Reserve(size_t count) { m_units.reserve(count); }

    // Ticks every mover in list order.
    void Arrange(float dt);

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Pavrel::Pretend
