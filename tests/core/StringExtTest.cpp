/*
 * Checks string comparison with a table of value, pattern, comparison type and expected answer,
 * run through one parameterised test. A separate test covers the equality function directly. The
 * table holds cases on both sides of each rule: letter case, length, empty strings and a type
 * outside the named ones.
 */
#include <gtest/gtest.h>

#include "core/StringExt.h"

using Pavrel::ComparisonType;
namespace StringExt = Pavrel::StringExt;

namespace {
// One row of the table. The pointers are not owned and refer to string literals, which live as
// long as the program.
struct MatchCase {
    const char* value;
    const char* pattern;
    ComparisonType type;
    bool expected;
};
// GoogleTest prints a failing parameter through this operator; without it the report would show
// raw bytes. The quotes make a trailing space visible, as in "tap" vs "tap ".
std::ostream& operator<<(std::ostream& os, const MatchCase& c) {
    return os << '"' << c.value << "\" vs \"" << c.pattern << "\" by " << int(c.type);
}
class StringMatches : public ::testing::TestWithParam<MatchCase> {};
}  // namespace

TEST_P(StringMatches, ComparesAsTheTypeSays) {
    const MatchCase& c = GetParam();
    // The value comes first and the pattern second, and the order matters: "co" does not start
    // with "count_", but "count_" does start with "co".
    EXPECT_EQ(StringExt::Matches(c.value, c.pattern, c.type), c.expected);
}

// Each row becomes a test of its own, numbered from 0 in table order, so one failing row does not
// hide the others. The last row compares two equal strings, so its false can come only from the
// undefined type and not from the text.
INSTANTIATE_TEST_SUITE_P(Cases, StringMatches,
                         ::testing::Values(
                             // Match: same length, letter case ignored
                             MatchCase{"Tap", "tAP", ComparisonType::Match, true},
                             MatchCase{"tap", "tap ", ComparisonType::Match, false},
                             MatchCase{"", "", ComparisonType::Match, true},
                             MatchCase{"a", "", ComparisonType::Match, false},
                             MatchCase{"", "a", ComparisonType::Match, false},
                             // Contain / StartsWith / EndsWith: exact characters; an empty pattern fits all
                             MatchCase{"on_tap_1", "tap", ComparisonType::Contain, true},
                             MatchCase{"on_Tap_1", "tap", ComparisonType::Contain, false},
                             MatchCase{"Xtap", "tap", ComparisonType::Contain, true},
                             MatchCase{"", "", ComparisonType::Contain, true},
                             MatchCase{"any", "", ComparisonType::Contain, true},
                             MatchCase{"count_12", "count_", ComparisonType::StartsWith, true},
                             MatchCase{"Count_12", "count_", ComparisonType::StartsWith, false},
                             MatchCase{"co", "count_", ComparisonType::StartsWith, false},
                             MatchCase{"", "", ComparisonType::StartsWith, true},
                             MatchCase{"drop_cake", "cake", ComparisonType::EndsWith, true},
                             MatchCase{"drop_caKe", "cake", ComparisonType::EndsWith, false},
                             MatchCase{"x", "", ComparisonType::EndsWith, true},
                             // NotEqual: the negation of Match
                             MatchCase{"b", "a", ComparisonType::NotEqual, true},
                             MatchCase{"", "a", ComparisonType::NotEqual, true},
                             MatchCase{"A", "a", ComparisonType::NotEqual, false},
                             MatchCase{"a", "", ComparisonType::NotEqual, true},
                             MatchCase{"", "", ComparisonType::NotEqual, false},
                             // an undefined comparison matches nothing
                             MatchCase{"a", "a", ComparisonType(7), false}));

// Letters are compared without regard to case, while other characters must be the same: "a_b" and
// "a-b" differ. A string that is only the beginning of the other, as "stick" is of "sticks", is
// not equal to it.
TEST(StringIsEqual, IgnoresLetterCaseOnlyAtEqualLength) {
    EXPECT_TRUE(StringExt::IsEqual("Popsicle_Stick", "popsicle_STICK"));
    EXPECT_FALSE(StringExt::IsEqual("stick", "sticks"));
    EXPECT_FALSE(StringExt::IsEqual("a_b", "a-b"));
    EXPECT_TRUE(StringExt::IsEqual("", ""));
}
