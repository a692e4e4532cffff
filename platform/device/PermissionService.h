#pragma once
#include <string>
#include <string_view>

namespace Platform {

// The operating system's permissions. The only one the game asks for is
// "Storage": saving pictures where the player keeps their photos.
class PermissionService {
public:
    static constexpr std::string_view kStorage = "Storage";

    virtual ~PermissionService() = default;

    // The service of the running game; without one, a service that grants nothing.
    static PermissionService& Current();
    // None restores the default. The caller keeps ownership.
    static void SetCurrent(PermissionService* service);

    virtual bool Has(std::string_view name) const = 0;
    // Asks for the permission; true when it is granted. A refusal is one warning line.
    virtual bool Request(std::string_view name) = 0;

protected:
    // The one warning line of a refusal.
    static void WarnRefused(std::string_view name, std::string_view why);
};

}  // namespace Platform
