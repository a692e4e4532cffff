#pragma once
#include <filesystem>

#include "platform/device/PermissionService.h"

namespace Platform {

// "Storage" is granted while the pictures folder exists (or can be made) and can
// be written; `deny` refuses every request (to play the refused path).
class DesktopPermissionService final : public PermissionService {
public:
    DesktopPermissionService(std::filesystem::path picturesFolder, bool deny);

    bool Has(std::string_view name) const override;
    bool Request(std::string_view name) override;

private:
    std::filesystem::path m_folder;
    bool m_deny;
};

}  // namespace Platform
