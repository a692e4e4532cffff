#include "app/PlatformServices.h"

// What the desktop's and the page's choices of services share.
namespace App {

std::vector<std::string> StoreSchemes() { return {"market", "itms-apps"}; }

void PlatformServices::MakeCurrent() {
    Platform::AddressOpener::SetCurrent(m_opener.get());
    Platform::PermissionService::SetCurrent(m_permissions.get());
    Platform::PhotoLibrary::SetCurrent(m_photos.get());
}

PlatformServices::~PlatformServices() {
    Platform::AddressOpener::SetCurrent(nullptr);
    Platform::PermissionService::SetCurrent(nullptr);
    Platform::PhotoLibrary::SetCurrent(nullptr);
}

}  // namespace App
