/*
 * Holds the pointer to the current permission service, which it does not own, and falls back to a
 * static service that refuses everything while that pointer is null. Refusals share one wording
 * here.
 */
#include "platform/device/PermissionService.h"

#include "platform/device/FixedPermissionService.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
PermissionService* s_current = nullptr;
}  // namespace

PermissionService& PermissionService::Current() {
    static FixedPermissionService fallback(false);
    return s_current ? *s_current : fallback;
}

void PermissionService::SetCurrent(PermissionService* service) { s_current = service; }

void PermissionService::WarnRefused(std::string_view name, std::string_view why) {
    Log::Warning("the permission \"" + std::string(name) + "\" was refused: " + std::string(why));
}

}  // namespace Platform
