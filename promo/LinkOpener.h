#pragma once
// TEMPORARY until the address opener lands: replaced by ui/GrownUpGate.h.
#include <string>

#include "platform/Log.h"

namespace Pavrel::UI {
inline void RequestOpenAddress(const std::string& address) { Platform::Log::Info("open address " + address); }
}  // namespace Pavrel::UI
