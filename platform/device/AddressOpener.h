// The device room: the address opener, permissions and photo library, implementations beside each.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Hands a web or store address to the system, which opens a browser or a store.
// Only http and https addresses and the configured store schemes pass; anything
// else is refused with a warning line. Callers in the game never use this
// directly: the grown-up gate stands in front of it.
class AddressOpener {
public:
    explicit AddressOpener(std::vector<std::string> storeSchemes);
    virtual ~AddressOpener() = default;
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;

    // The opener of the running game; without one, a logging opener that launches nothing.
    static AddressOpener& Current();
    // None restores the logging one. The caller keeps ownership.
    static void SetCurrent(AddressOpener* opener);

    // True when the address was handed on.
    bool Open(const std::string& address);
    // One token with an allowed scheme: no blanks or control characters, and
    // http(s) addresses name a host.
    bool IsAllowed(std::string_view address) const;

protected:
    virtual bool Launch(const std::string& address) = 0;

private:
    std::vector<std::string> m_storeSchemes;
};

}  // namespace Platform
