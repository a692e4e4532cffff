/*
 * Writes the address to the log and reports every launch as a success.
 */
#include "platform/device/LoggingAddressOpener.h"

#include "platform/support/Log.h"

namespace Platform {

bool LoggingAddressOpener::Launch(const std::string& address) {
    Log::Info("open address " + address);
    return true;
}

}  // namespace Platform
