/*
 * Answers permission questions from one of two services: one examines a real folder, the other
 * gives a fixed answer. Has only looks and logs nothing, while Request may create the folder and
 * logs each refusal. Current falls back to a refusing service, so callers need no null check.
 */
#include "platform/device/PermissionService.h"

#include <unistd.h>

#include "platform/Log.h"

namespace Platform {
namespace {
// Not owned: it must be reset before the installed service is destroyed.
PermissionService* s_current = nullptr;

void WarnRefused(std::string_view name, std::string_view why) {
    Log::Warning("the permission \"" + std::string(name) + "\" was refused: " + std::string(why));
}

class DesktopPermissions final : public PermissionService {
public:
    DesktopPermissions(std::filesystem::path folder, bool deny) : m_folder(std::move(folder)), m_deny(deny) {}

    bool Has(std::string_view name) const override {
        if (m_deny || name != kStorage) return false;
        // With an error_code, is_directory does not throw; a folder that is absent or cannot be
        // examined counts as not granted. The disk is asked on each call, so the answer can change
        // during a run.
        std::error_code ec;
        return std::filesystem::is_directory(m_folder, ec) && ::access(m_folder.c_str(), W_OK) == 0;
    }
    bool Request(std::string_view name) override {
        // The name is checked before the deny flag, so an unknown permission gets its own reason
        // even in a denied run.
        if (name != kStorage) {
            WarnRefused(name, "this game knows only \"Storage\"");
            return false;
        }
        if (m_deny) {
            WarnRefused(name, "storage is denied for this run");
            return false;
        }
        std::error_code ec;
        // The error is not read here: Has looks at the folder afterwards and decides, whether it
        // was just made, existed already or could not be made.
        std::filesystem::create_directories(m_folder, ec);
        if (Has(name)) return true;
        WarnRefused(name, "the pictures folder " + m_folder.string() + " cannot be written");
        return false;
    }

private:
    std::filesystem::path m_folder;
    bool m_deny;
};

class FixedPermissions final : public PermissionService {
public:
    explicit FixedPermissions(bool grant) : m_grant(grant) {}
    // The name is ignored, so a granting service also grants names other than kStorage.
    bool Has(std::string_view) const override { return m_grant; }
    bool Request(std::string_view name) override {
        if (!m_grant) WarnRefused(name, "this run grants no permissions");
        return m_grant;
    }

private:
    bool m_grant;
};
}  // namespace

PermissionService& PermissionService::Current() {
    static FixedPermissions fallback(false);
    return s_current ? *s_current : fallback;
}

void PermissionService::SetCurrent(PermissionService* service) { s_current = service; }

std::unique_ptr<PermissionService> PermissionService::OpenDesktop(std::filesystem::path picturesFolder,
                                                                  bool deny) {
    return std::make_unique<DesktopPermissions>(std::move(picturesFolder), deny);
}

std::unique_ptr<PermissionService> PermissionService::OpenFixed(bool grant) {
    return std::make_unique<FixedPermissions>(grant);
}

}  // namespace Platform
