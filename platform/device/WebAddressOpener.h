#pragma once
#include "platform/device/AddressOpener.h"

namespace Platform {

// The page's opener: a new browser tab that cannot reach back into the game's
// (noopener, which also leaves the page no word of a pop-up blocker's refusal).
class WebAddressOpener final : public AddressOpener {
public:
    using AddressOpener::AddressOpener;

protected:
    bool Launch(const std::string& address) override;
};

}  // namespace Platform
