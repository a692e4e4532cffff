#pragma once
#include <span>
#include <string>
#include <string_view>

// String helpers of the utility layer. StringExt is a namespace shared with the
// engine core, which adds Matches and IsEqual to it.
namespace Pavrel::StringExt {

// Absent (null) or empty.
bool IsEmpty(const std::string* str);
bool IsEmpty(std::string_view str);

// Same length and equal ignoring ASCII letter case: how ids, names and keys compare.
bool EqualsIgnoreCase(std::string_view lhs, std::string_view rhs);

// `str` ends with any of the candidates.
bool EndsWithMulti(std::string_view str, std::span<const std::string> candidates);
bool EndsWithMulti(std::string_view str, std::initializer_list<std::string_view> candidates);

// Unchanged when shorter than maxLength characters; otherwise the first maxLength
// characters followed by "...". Characters are UTF-8 code points, never split.
std::string Ellipsis(std::string_view str, int maxLength);

}  // namespace Pavrel::StringExt
