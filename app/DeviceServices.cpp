/*
 * Builds the address opener, the storage permission and the photo folder, then makes each the
 * current one through its static SetCurrent. This object keeps ownership, so the destructor's body
 * withdraws the three pointers before the members themselves are destroyed.
 */
#include "app/DeviceServices.h"

#include "app/Options.h"

namespace App {
namespace {
// the store schemes of the addresses the game links to, besides http and https
std::vector<std::string> StoreSchemes() { return {"market", "itms-apps"}; }
}  // namespace

DeviceServices::DeviceServices(const Options& options, bool headless) {
    m_opener = headless ? Platform::AddressOpener::OpenLogging(StoreSchemes())
                        : Platform::AddressOpener::OpenDesktop(StoreSchemes());
    // Chosen once and given to both the permission and the library, so the two cannot differ about
    // the folder.
    const std::filesystem::path pictures =
        options.pictures.empty() ? Platform::PhotoLibrary::DefaultFolder(kTitle) : options.pictures;
    m_permissions = Platform::PermissionService::OpenDesktop(pictures, options.denyStorage);
    m_photos = Platform::PhotoLibrary::OpenFolder(pictures);
    Platform::AddressOpener::SetCurrent(m_opener.get());
    Platform::PermissionService::SetCurrent(m_permissions.get());
    Platform::PhotoLibrary::SetCurrent(m_photos.get());
}

DeviceServices::~DeviceServices() {
    Platform::AddressOpener::SetCurrent(nullptr);
    Platform::PermissionService::SetCurrent(nullptr);
    Platform::PhotoLibrary::SetCurrent(nullptr);
}

}  // namespace App
