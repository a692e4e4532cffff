#pragma once
#include <string>

#include "gallery/native/ICamera.h"

namespace Pavrel::Native {

// The desktop camera: reads the screen once the frame is drawn, encodes it as PNG
// (off the main thread) and then as Base64 text, and hands it to the photo
// library as m_fileName + a random identifier (8-4-4-4-12) + ".png".
class CDesktopCamera final : public ICamera {
public:
    explicit CDesktopCamera(std::string fileName) : m_fileName(std::move(fileName)) {}
    Platform::Routine CaptureScreen() override { return Capture(m_fileName); }

private:
    // The prefix is copied into the routine, which may outlive this camera.
    static Platform::Routine Capture(std::string prefix);

    std::string m_fileName;
};

}  // namespace Pavrel::Native
