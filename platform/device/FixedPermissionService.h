#pragma once
#include "platform/device/PermissionService.h"

namespace Platform {

// Grants or refuses everything, without looking at anything: the service of a
// run that has none, and of tests.
class FixedPermissionService final : public PermissionService {
public:
    explicit FixedPermissionService(bool grant) : m_grant(grant) {}

    bool Has(std::string_view) const override { return m_grant; }
    bool Request(std::string_view name) override {
        if (!m_grant) WarnRefused(name, "this run grants no permissions");
        return m_grant;
    }

private:
    bool m_grant;
};

}  // namespace Platform
