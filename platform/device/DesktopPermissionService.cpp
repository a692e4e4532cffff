/*
 * Answers for the storage permission by looking at the pictures folder. Has tests the folder
 * afresh and changes nothing; Request creates it if needed and then relies on Has.
 */
#include "platform/device/DesktopPermissionService.h"

#include <unistd.h>

namespace Platform {

DesktopPermissionService::DesktopPermissionService(std::filesystem::path picturesFolder, bool deny)
    : m_folder(std::move(picturesFolder)), m_deny(deny) {}

bool DesktopPermissionService::Has(std::string_view name) const {
    if (m_deny || name != kStorage) return false;
    std::error_code ec;
    // With an error_code, a failed lookup gives false instead of throwing.
    return std::filesystem::is_directory(m_folder, ec) && ::access(m_folder.c_str(), W_OK) == 0;
}

bool DesktopPermissionService::Request(std::string_view name) {
    if (name != kStorage) {
        WarnRefused(name, "this game knows only \"Storage\"");
        return false;
    }
    if (m_deny) {
        WarnRefused(name, "storage is denied for this run");
        return false;
    }
    std::error_code ec;
    // The outcome in ec is not examined, since Has decides next whether the folder exists and is
    // writable.
    std::filesystem::create_directories(m_folder, ec);
    if (Has(name)) return true;
    WarnRefused(name, "the pictures folder " + m_folder.string() + " cannot be written");
    return false;
}

}  // namespace Platform
