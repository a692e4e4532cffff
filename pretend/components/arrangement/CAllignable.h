#pragma once
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "util/Timer.h"

namespace Pavrel::Pretend {

// Glides one rect in a straight line from where it was when made to an end
// position over a fixed time, then holds it there.
class CAllignable {
public:
    // time in seconds
    CAllignable(Platform::Rect& rect, Platform::Vec2 end, float time);

    // Sets the rect at the linear progress of the elapsed time (clamped to the
    // end); a rect whose node is gone is left alone.
    void Arrange(float dt);

private:
    Platform::Ref<Platform::Node> m_rect;
    Platform::Vec2 m_start;
    Platform::Vec2 m_end;
    Chrono::Timer m_timer;
};

}  // namespace Pavrel::Pretend
