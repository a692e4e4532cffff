#pragma once
#include "platform/device/AddressOpener.h"

namespace Platform {

// Starts the desktop's opener program directly (no shell), the address as its
// one argument, and reaps it in the background.
class DesktopAddressOpener final : public AddressOpener {
public:
    explicit DesktopAddressOpener(std::vector<std::string> storeSchemes, std::string program = "xdg-open");

protected:
    bool Launch(const std::string& address) override;

private:
    std::string m_program;
};

}  // namespace Platform
