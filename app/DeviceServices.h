#pragma once
#include <memory>

#include "platform/device/AddressOpener.h"
#include "platform/device/PermissionService.h"
#include "platform/device/PhotoLibrary.h"

namespace App {

struct Options;

// The game's name: the window title and the pictures sub-folder.
inline constexpr const char* kTitle = "Sweet Treats";

// The desktop forms of the device services, current for as long as this lives:
// the address opener (logging only when headless), the storage permission and
// the photo folder (--pictures, else the user's pictures folder; --deny-storage).
class DeviceServices {
public:
    DeviceServices(const Options& options, bool headless);
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

private:
    std::unique_ptr<Platform::AddressOpener> m_opener;
    std::unique_ptr<Platform::PermissionService> m_permissions;
    std::unique_ptr<Platform::PhotoLibrary> m_photos;
};

}  // namespace App
