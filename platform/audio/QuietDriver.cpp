#include "platform/audio/QuietDriver.h"

#include <dlfcn.h>

namespace Platform {
namespace {
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

// The ALSA library prints its own errors while SDL looks for a device. It
// stays loaded, so the handler holds when SDL loads it too.
void QuietSoundDriver() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
}

}  // namespace Platform
