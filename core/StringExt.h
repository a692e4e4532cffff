#pragma once
#include <string_view>

#include "core/ComparisonType.h"

// StringExt is a namespace, not a class, so that the other string helpers can
// join it from their own header.
namespace Pavrel::StringExt {

// Same length and equal ignoring letter case (ASCII letters): the comparison of
// ids, names and keys everywhere.
bool IsEqual(std::string_view lhs, std::string_view rhs);

// `lhs` is the value that arrived, `rhs` the authored pattern. Only Match and
// NotEqual ignore letter case; an empty pattern is contained in, starts and ends
// every value.
bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);

}  // namespace Pavrel::StringExt
