#include "core/StringExt.h"

namespace Pavrel::StringExt {
namespace {
constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

bool IsEqual(std::string_view lhs, std::string_view rhs) {
    if (lhs.size() != rhs.size()) return false;
    for (size_t i = 0; i < lhs.size(); ++i)
        if (Lower(lhs[i]) != Lower(rhs[i])) return false;
    return true;
}

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match:
            return IsEqual(lhs, rhs);
        case ComparisonType::Contain:
            return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith:
            return lhs.starts_with(rhs);
        case ComparisonType::EndsWith:
            return lhs.ends_with(rhs);
        case ComparisonType::NotEqual:
            return !IsEqual(lhs, rhs);
    }
    return false;
}

}  // namespace Pavrel::StringExt
