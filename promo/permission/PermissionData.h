#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Fields.h"
#include "util/CapacityData.h"

namespace Pavrel::AppPermission {

// One permission the game may ask for, and when.
struct PermissionData {
    // inactive entries are dropped at start
    bool m_active = false;
    // "Storage"
    std::string m_permissionName;
    // ask when the game starts
    bool m_showInInit = false;
    // ask after this many scene changes; negative: never
    int32_t m_changeSceneTarget = -1;
    // counts the scene changes; made at start for a target of 0 or more
    std::optional<CapacityData> m_intervalSceneChanges;
    PLATFORM_FIELDS(PermissionData, m_active, m_permissionName, m_showInInit, m_changeSceneTarget)
};

}  // namespace Pavrel::AppPermission
