#pragma once
#include <cmath>
#include <cstdint>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"

namespace Pavrel::UI {

enum class SwipeAxis : int32_t { Horizontal = 0, Vertical = 1 };
PLATFORM_ENUM_NAMES(SwipeAxis, "Horizontal", "Vertical")

// One swipe event, in screen pixels (origin bottom left, y up).
struct SwipeEventData {
    SwipeEventData(Platform::Vec2 delta, Platform::Vec2 pos) : Delta(delta), Pos(pos) {}

    // movement since the engine's previous pointer event
    Platform::Vec2 Delta;
    // the pointer's current position
    Platform::Vec2 Pos;

    // Horizontal when the movement is mostly sideways; a tie (no movement too) is Vertical.
    SwipeAxis Axis() const {
        return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
    }
    // Horizontal: +1 right, -1 left. Vertical: +1 down the screen, -1 up, 0 without movement.
    int32_t Direction() const {
        if (Axis() == SwipeAxis::Horizontal) return Delta.x > 0 ? 1 : -1;
        return Delta.y > 0 ? -1 : (Delta.y < 0 ? 1 : 0);
    }
};

}  // namespace Pavrel::UI
