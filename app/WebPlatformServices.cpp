#include "app/Options.h"
#include "app/PlatformServices.h"
#include "platform/device/FixedPermissionService.h"
#include "platform/device/WebAddressOpener.h"
#include "platform/device/WebPhotoLibrary.h"
#include "platform/net/WebHttp.h"

// The page's choice of each platform service.
namespace App {

std::unique_ptr<Platform::Http> OpenHttp(Platform::Engine&) { return std::make_unique<Platform::WebHttp>(); }

// The browser's sound, which it holds back until the player first touches the page.
std::unique_ptr<Platform::AudioOutput> OpenAudioOutput(const Options&, bool) {
    return Platform::AudioOutput::OpenDevice();
}

// A download needs no permission; --deny-storage still plays the refused path.
PlatformServices::PlatformServices(const Options& options, bool)
    : m_opener(std::make_unique<Platform::WebAddressOpener>(StoreSchemes())),
      m_permissions(std::make_unique<Platform::FixedPermissionService>(!options.denyStorage)),
      m_photos(std::make_unique<Platform::WebPhotoLibrary>()) {
    MakeCurrent();
}

}  // namespace App
