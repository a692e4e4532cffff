#pragma once
#include "platform/device/AddressOpener.h"

namespace Platform {

// Launches nothing: the address goes to the log as "open address ADDRESS".
class LoggingAddressOpener final : public AddressOpener {
public:
    using AddressOpener::AddressOpener;

protected:
    bool Launch(const std::string& address) override;
};

}  // namespace Platform
