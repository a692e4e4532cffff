/*
 * Opens the address in a new browser tab through a JavaScript function. That function returns
 * nothing, so the result is true whatever the browser does.
 */
#include "platform/device/WebAddressOpener.h"

#include <emscripten.h>

#include "platform/support/Log.h"

// clang-format off
EM_JS(void, pavrel_open_tab, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
});
// clang-format on

namespace Platform {

bool WebAddressOpener::Launch(const std::string& address) {
    Log::Info("open address " + address);
    pavrel_open_tab(address.c_str());
    return true;
}

}  // namespace Platform
