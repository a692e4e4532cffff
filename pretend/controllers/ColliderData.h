#pragma once
#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Pavrel::Pretend {

// One area of a collider: its name (used by triggers, and saved as the placement
// of objects stuck in it) and its rect.
struct ColliderData {
    ColliderData() = default;
    ColliderData(std::string id, Platform::Ref<Platform::Node> area) : m_id(std::move(id)), m_area(std::move(area)) {}

    std::string m_id;
    Platform::Ref<Platform::Node> m_area;
    PLATFORM_FIELDS(ColliderData, m_id, m_area)
};

}  // namespace Pavrel::Pretend
