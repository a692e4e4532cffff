/*
 * Decides when to ask for permissions, working on a list of its own. InitSystem fills that list
 * and must come before StartSystem, which asks for some entries at once and gives others a
 * counter. AddChangeSceneCount then advances the counters and asks when one is full.
 */
#include "promo/permission/AppPermissionController.h"

#include "core/StringExt.h"
#include "platform/device/PermissionService.h"

namespace Pavrel::AppPermission {
namespace {
bool IsStorage(const std::string& name) {
    return StringExt::IsEqual(name, Platform::PermissionService::kStorage);
}
}  // namespace

void AppPermissionController::InitSystem() {
    m_activePermission.clear();
    // These are copies, so switching an entry off later leaves the configured list unchanged.
    for (const PermissionData& entry : m_androidPermission)
        if (entry.m_active) m_activePermission.push_back(entry);
}

void AppPermissionController::StartSystem(Core::PavrelEngine&) {
    for (PermissionData& entry : m_activePermission) {
        if (entry.m_showInInit) ShowPermission(entry.m_permissionName);
        // A target of -1 gets no counter, and AddChangeSceneCount passes over such entries.
        if (entry.m_changeSceneTarget >= 0) entry.m_intervalSceneChanges.emplace(entry.m_changeSceneTarget);
    }
}

void AppPermissionController::ShowPermission(const std::string& name) {
    if (!IsStorage(name) || HasPermission(name)) return;
    Platform::PermissionService::Current().Request(Platform::PermissionService::kStorage);
}

bool AppPermissionController::HasPermission(const std::string& name) const {
    return IsStorage(name) &&
           Platform::PermissionService::Current().Has(Platform::PermissionService::kStorage);
}

void AppPermissionController::AddChangeSceneCount() {
    for (PermissionData& entry : m_activePermission) {
        if (!entry.m_active || !entry.m_intervalSceneChanges || entry.m_intervalSceneChanges->Max < 0)
            continue;
        if (!entry.m_intervalSceneChanges->Add()) {
            // Switched off whatever the player answers, so the counter does not trigger a second
            // request.
            entry.m_active = false;
            ShowPermission(entry.m_permissionName);
        }
    }
}

}  // namespace Pavrel::AppPermission
