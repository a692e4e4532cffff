#pragma once

namespace Pavrel::AppPermission {

// The permission system, for its system template.
void RegisterPermissionBehaviours();

}  // namespace Pavrel::AppPermission
