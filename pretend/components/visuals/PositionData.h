#pragma once
#include "platform/scene/Fields.h"
#include "platform/support/Math.h"

namespace Pavrel::Pretend {

// Where an image goes when it shows a sprite of a list, when it moves at all.
struct PositionData {
    bool m_shouldChangePosition = false;
    // anchored position
    Platform::Vec2 m_position;
    PLATFORM_FIELDS(PositionData, m_shouldChangePosition, m_position)
};

}  // namespace Pavrel::Pretend
