/*
 * Waits for a PNG of the screen inside a routine, then hands it to the photo library as Base64
 * text.
 */
#include "gallery/native/CDesktopCamera.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/device/PhotoLibrary.h"
#include "platform/formats/Base64.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "platform/window/Capture.h"

namespace Pavrel::Native {

Platform::Routine CDesktopCamera::Capture(std::string prefix) {
    Platform::ScreenCapture* capture = Platform::ScreenCapture::Current();
    if (!capture) {
        Platform::Log::Warning("nothing draws the screen in this run: no picture for the photos");
        co_return;
    }
    // the completion may come after this routine has ended with its owner
    auto png = std::make_shared<std::optional<std::vector<uint8_t>>>();
    // The lambda holds its own share of the slot, so a late completion still writes into live
    // memory. The optional tells "not finished" from "finished with no bytes": the wait below ends
    // on either result, and the empty one saves nothing.
    capture->CapturePng([png](std::vector<uint8_t> bytes) { *png = std::move(bytes); });
    while (!png->has_value()) co_await Platform::WaitFrame{};
    if ((*png)->empty()) co_return;
    const std::string base64 = Platform::Base64Encode(**png);
    Platform::PhotoLibrary::Current().SaveScreenshot(base64,
                                                     prefix + Platform::Random::NewUniqueId() + ".png");
}

}  // namespace Pavrel::Native
