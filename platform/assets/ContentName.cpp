/*
 * Splits a name at its slashes and joins the kept parts with single ones, giving up at the first
 * "..".
 */
#include "platform/assets/ContentName.h"

namespace Platform {

std::optional<std::string> NormalContentName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::string out;
    out.reserve(name.size());
    // The test is <= so that a trailing slash yields one last empty part, which is skipped like
    // the rest.
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        if (!out.empty()) out.push_back('/');
        out.append(part);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace Platform
