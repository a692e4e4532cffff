#include "platform/audio/QuietDriver.h"

namespace Platform {

// The browser's sound prints nothing of its own.
void QuietSoundDriver() {}

}  // namespace Platform
