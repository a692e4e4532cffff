#pragma once
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "util/Pathwayable.h"

namespace Pavrel::Pretend {

// One child node travelling along a path; it starts at the leg nearest to
// where the child is.
struct MovableUnit {
    // speed: progress per second as a fraction of one leg
    MovableUnit(Platform::Rect& rect, const std::vector<Platform::Vec2>& points, float speed,
                bool shouldLoop);

    // Forwards by dt; at the end of the path, back to its start when looping
    // (the child follows from the next call), else the child stays.
    void Move(float dt);

    Platform::Ref<Platform::Node> m_rect;
    CPathwayable m_pathway;
    bool m_shouldLoop;
};

}  // namespace Pavrel::Pretend
