#pragma once
#include "platform/device/PhotoLibrary.h"

namespace Platform {

// The page's photo library: each picture becomes a download of its PNG file,
// which the browser puts where the player keeps downloads.
class WebPhotoLibrary final : public PhotoLibrary {
public:
    bool SaveScreenshot(std::string_view base64Png, const std::string& fileName) override;
};

}  // namespace Platform
