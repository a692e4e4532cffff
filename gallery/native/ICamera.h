#pragma once
#include "platform/scene/Routine.h"

namespace Pavrel::Native {

// Saves a picture of the screen into the device's photo library.
class ICamera {
public:
    virtual ~ICamera() = default;
    // A deferred routine for the caller to run; it reads the screen at the end of
    // the frame in which it starts.
    virtual Platform::Routine CaptureScreen() = 0;
};

}  // namespace Pavrel::Native
