/*
 * Builds the desktop's platform services from the command-line options and the headless flag,
 * handing each back or holding it behind its platform interface.
 */
#include "app/PlatformServices.h"

#include "app/Options.h"
#include "platform/device/DesktopAddressOpener.h"
#include "platform/device/DesktopPermissionService.h"
#include "platform/device/FolderPhotoLibrary.h"
#include "platform/device/LoggingAddressOpener.h"
#include "platform/net/CurlHttp.h"

namespace App {
std::unique_ptr<Platform::Http> OpenHttp(Platform::Engine& engine) {
    return std::make_unique<Platform::CurlHttp>(engine);
}

std::unique_ptr<Platform::AudioOutput> OpenAudioOutput(const Options& options, bool headless) {
    // Tested before headless, so a headless run that names a file still writes its sound there.
    if (!options.audioOut.empty()) return Platform::AudioOutput::OpenFile(options.audioOut);
    return headless ? Platform::AudioOutput::OpenNull() : Platform::AudioOutput::OpenDevice();
}

PlatformServices::PlatformServices(const Options& options, bool headless) {
    if (headless)
        m_opener = std::make_unique<Platform::LoggingAddressOpener>(StoreSchemes());
    else
        m_opener = std::make_unique<Platform::DesktopAddressOpener>(StoreSchemes());
    // The permission service and the photo library must get the same folder, so that the
    // permission concerns the place the pictures go to.
    const std::filesystem::path pictures =
        options.pictures.empty() ? Platform::FolderPhotoLibrary::DefaultFolder(kTitle) : options.pictures;
    m_permissions = std::make_unique<Platform::DesktopPermissionService>(pictures, options.denyStorage);
    m_photos = std::make_unique<Platform::FolderPhotoLibrary>(pictures);
    // Comes last, once all three members are set.
    MakeCurrent();
}

}  // namespace App
