/*
 * Compares and shortens strings held as UTF-8 bytes. Only the ASCII letters A to Z are folded,
 * independent of locale, so other characters must match byte for byte.
 */
#include "util/StringHelpers.h"

#include <algorithm>

namespace Pavrel::StringExt {
namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

bool IsEmpty(const std::string* str) { return !str || str->empty(); }

bool IsEmpty(std::string_view str) { return str.empty(); }

bool EqualsIgnoreCase(std::string_view lhs, std::string_view rhs) {
    // The size test must come first, since std::equal reads as many characters from rhs as lhs
    // has.
    return lhs.size() == rhs.size() && std::equal(lhs.begin(), lhs.end(), rhs.begin(),
                                                  [](char a, char b) { return Lower(a) == Lower(b); });
}

bool EndsWithMulti(std::string_view str, std::span<const std::string> candidates) {
    // No candidates gives false, while an empty candidate matches any string.
    return std::any_of(candidates.begin(), candidates.end(),
                       [str](const std::string& c) { return str.ends_with(c); });
}

bool EndsWithMulti(std::string_view str, std::initializer_list<std::string_view> candidates) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [str](std::string_view c) { return str.ends_with(c); });
}

std::string Ellipsis(std::string_view str, int maxLength) {
    if (str.empty()) return {};
    // byte offset after each code point, counting code points up to maxLength
    size_t cut = 0;
    int count = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        if ((static_cast<unsigned char>(str[i]) & 0xc0u) == 0x80u) continue;
        // The code point with index maxLength starts where the kept text ends: "añb" with
        // maxLength 2 is cut at byte 3.
        if (count == maxLength) cut = i;
        ++count;
    }
    if (count < maxLength) return std::string(str);
    // No further code point has set cut, so the whole string is kept before the dots.
    if (count == maxLength) cut = str.size();
    return std::string(str.substr(0, maxLength <= 0 ? 0 : cut)) + "...";
}

}  // namespace Pavrel::StringExt
