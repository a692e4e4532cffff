/*
 * Compares ids with authored patterns, sending the two whole-string modes through IsEqual so they
 * stay exact opposites.
 */
#include "core/StringExt.h"

#include "util/StringHelpers.h"

namespace Pavrel::StringExt {

bool IsEqual(std::string_view lhs, std::string_view rhs) { return EqualsIgnoreCase(lhs, rhs); }

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
        case ComparisonType::Match:
            return IsEqual(lhs, rhs);
        case ComparisonType::Contain:
            // Letter case counts here: "Room1" contains "oom" but not "room".
            return lhs.find(rhs) != std::string_view::npos;
        case ComparisonType::StartsWith:
            return lhs.starts_with(rhs);
        case ComparisonType::EndsWith:
            return lhs.ends_with(rhs);
        case ComparisonType::NotEqual:
            return !IsEqual(lhs, rhs);
    }
    // Reached only for a value outside the enumerators, which matches nothing.
    return false;
}

}  // namespace Pavrel::StringExt
