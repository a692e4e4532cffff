/*
 * Checks an address before a derived opener's Launch receives it, and keeps the process-wide
 * pointer to the current opener. Open asks IsAllowed first, which tests length, characters, the
 * scheme and then what follows the colon. Schemes match in any letter case, because the
 * constructor and IsAllowed both lower them.
 */
#include "platform/device/AddressOpener.h"

#include <algorithm>
#include <cctype>

#include "platform/device/LoggingAddressOpener.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// longer addresses are not links a game shows
constexpr size_t kMaxAddressLength = 2048;

AddressOpener* s_current = nullptr;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool IsSchemeChar(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }
}  // namespace

AddressOpener::AddressOpener(std::vector<std::string> storeSchemes) {
    for (const std::string& scheme : storeSchemes) m_storeSchemes.push_back(Lower(scheme));
}

AddressOpener& AddressOpener::Current() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static LoggingAddressOpener fallback(std::vector<std::string>{});
    return s_current ? *s_current : fallback;
}

void AddressOpener::SetCurrent(AddressOpener* opener) { s_current = opener; }

bool AddressOpener::IsAllowed(std::string_view address) const {
    if (address.empty() || address.size() > kMaxAddressLength) return false;
    // Read as unsigned, so a UTF-8 byte such as 0xC3 does not turn negative and fall under the
    // 0x20 limit.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    const size_t colon = address.find(':');
    // a scheme starts with a letter, so no address can pass for a program option
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha((unsigned char)address[0]))
        return false;
    const std::string_view schemeText = address.substr(0, colon);
    if (!std::all_of(schemeText.begin(), schemeText.end(), [](unsigned char c) { return IsSchemeChar(c); }))
        return false;
    const std::string scheme = Lower(schemeText);
    const std::string_view rest = address.substr(colon + 1);
    if (scheme == "http" || scheme == "https")
        return rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
    // A store address needs only some text after the colon, with no slashes required.
    return !rest.empty() &&
           std::find(m_storeSchemes.begin(), m_storeSchemes.end(), scheme) != m_storeSchemes.end();
}

bool AddressOpener::Open(const std::string& address) {
    if (!IsAllowed(address)) {
        Log::Warning("refused to open the address \"" + address + "\": only web and store addresses open");
        return false;
    }
    return Launch(address);
}

}  // namespace Platform
