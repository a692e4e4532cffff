/*
 * Registers AppPermissionController under its class name, so that a system template can refer to
 * it by that string.
 */
#include "promo/permission/Registration.h"

#include "platform/scene/SceneFields.h"
#include "promo/permission/AppPermissionController.h"

namespace Pavrel::AppPermission {

void RegisterPermissionBehaviours() {
    Platform::RegisterBehaviour<AppPermissionController>("AppPermissionController");
}

}  // namespace Pavrel::AppPermission
