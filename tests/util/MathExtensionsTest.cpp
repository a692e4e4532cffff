/*
 * Checks number helpers with inputs chosen at the edges of their rules: ties, NaN, empty ranges,
 * zero, negative values and differences too large for 32 bits. Tolerance and rounding cases come
 * from tables through parameterised tests, and the others call the helpers directly. The random
 * helpers cannot be compared with fixed sequences, so their tests check ranges, counts and sets
 * that hold for whatever is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "util/IntExt.h"
#include "util/MathExtensions.h"

using namespace Pavrel;

namespace {
struct ApproxCase {
    float a, b;
    bool equal;
};
class Approximately : public ::testing::TestWithParam<ApproxCase> {};
}  // namespace

TEST_P(Approximately, FollowsTheRelativeAndTinyAbsoluteTolerance) {
    const ApproxCase c = GetParam();
    EXPECT_EQ(MathExtensions::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    // The order of the arguments must not matter, so each row is checked both ways.
    EXPECT_EQ(MathExtensions::Approximately(c.b, c.a), c.equal);
}

// The tolerance grows with the values: a gap of 0.0005 is equal at 1000, but 0.000002 is too much
// at 1. Near zero only the tiny absolute part is left. NaN fails every comparison, so it equals
// nothing.
INSTANTIATE_TEST_SUITE_P(Values, Approximately,
                         ::testing::Values(ApproxCase{0.0f, 0.0f, true}, ApproxCase{1.0f, 1.0f + 5e-7f, true},
                                           ApproxCase{1.0f, 1.0f + 2e-6f, false},
                                           ApproxCase{1000.0f, 1000.0005f, true},
                                           ApproxCase{0.0f, 1e-44f, true},  // below 8 * the smallest float
                                           ApproxCase{0.0f, 1e-30f, false},
                                           ApproxCase{0.0f, std::numeric_limits<float>::quiet_NaN(), false}));

TEST(MathExtensions, ClampSendsNanToTheLowerLimit) {
    EXPECT_EQ(MathExtensions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathExtensions::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(MathExtensions::Clamp(2, 0, 3), 2);
    // NaN compares false with both limits, so a clamp that only tests for being outside them would
    // hand it back.
    EXPECT_EQ(MathExtensions::Clamp(std::nanf(""), 1.0f, 3.0f), 1.0f);
}

namespace {
struct RoundCase {
    float in, out;
};
class Round : public ::testing::TestWithParam<RoundCase> {};
}  // namespace

TEST_P(Round, TwoDecimalsWithHalvesToEven) {
    EXPECT_EQ(MathExtensions::Round(GetParam().in), GetParam().out);
}

// In float arithmetic 1.005 * 100 comes out as 100.5 and 2.675 * 100 as 267.5. Halves go to the
// even neighbour, which gives 100 and 268, and so 1.0 and 2.68. In the same way 12.5 becomes 12.
INSTANTIATE_TEST_SUITE_P(Values, Round,
                         ::testing::Values(RoundCase{1.005f, 1.0f}, RoundCase{0.125f, 0.12f},
                                           RoundCase{2.675f, 2.68f}, RoundCase{-0.125f, -0.12f},
                                           RoundCase{3.14159f, 3.14f}));

TEST(MathExtensions, SecToStringDropsWholeHours) {
    EXPECT_EQ(MathExtensions::SecToString(65), "1:05");
    // 3725 s is 62 minutes and 5 seconds; dropping the whole hour leaves 2 minutes.
    EXPECT_EQ(MathExtensions::SecToString(3725), "2:05");
    EXPECT_EQ(MathExtensions::SecToString(0), "0:00");
    EXPECT_EQ(IntExt::SecToString(59), "0:59");
}

TEST(MathExtensions, NearestPointPrefersTheEarlierOnATie) {
    EXPECT_EQ(MathExtensions::GetNearestPointi(5, {1, 9, 4, 6}), 4);
    EXPECT_EQ(MathExtensions::GetNearestPointi(5, {6, 4}), 6);
    EXPECT_FLOAT_EQ(MathExtensions::GetNearestPointf(0.4f, {1.0f, 0.5f, 0.3f}), 0.5f);
    // The distance to INT32_MIN is 4294967295. In 32 bits it would wrap to -1 and make the
    // farthest point look nearest.
    EXPECT_EQ(MathExtensions::GetNearestPointi(INT32_MAX, {INT32_MIN, 0}), 0);
}

TEST(MathExtensions, AnglesRunFromZeroTo360) {
    EXPECT_NEAR(MathExtensions::AngleBetween(0, 1, 0), 90.0f, 1e-4f);
    EXPECT_NEAR(MathExtensions::AngleBetween(0, -1, 0), 270.0f, 1e-4f);
    // The third argument is an offset in degrees: 0 + 370 wraps round to 10.
    EXPECT_NEAR(MathExtensions::AngleBetween(1, 0, 370), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(MathExtensions::ClampAngle(-30, 0, 360), 330.0f);
    EXPECT_FLOAT_EQ(MathExtensions::ClampAngle(400, 0, 30), 30.0f);
}

TEST(MathExtensions, RandomValuesStayInTheirRange) {
    for (int32_t v : MathExtensions::GetRandomValue(3, 7, 200)) {
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7);
    }
    // The upper bound is excluded, so equal bounds leave no value to draw and the result is empty
    // whatever the count.
    EXPECT_TRUE(MathExtensions::GetRandomValue(3, 3, 5).empty());
}

TEST(MathExtensions, UniqueRandomValuesAvoidTheExceptions) {
    const std::vector<int32_t> exception{2, 4};
    // From 0 to 7 without 2 and 4 there are exactly six values. Asking for six fixes the resulting
    // set, though not its order.
    const std::vector<int32_t> values = MathExtensions::GetUniqueRandomValue(0, 8, 6, &exception);
    ASSERT_EQ(values.size(), 6u);
    const std::set<int32_t> distinct(values.begin(), values.end());
    EXPECT_EQ(distinct, (std::set<int32_t>{0, 1, 3, 5, 6, 7}));

    const std::vector<int32_t> arr = MathExtensions::GetUniqueRandomValueArr(0, 3, 5);
    ASSERT_EQ(arr.size(), 5u);  // the count is clamped to max = 3; the rest stay 0
    // Only the first three places hold drawn values, so just these are compared as a set.
    EXPECT_EQ(std::set<int32_t>(arr.begin(), arr.begin() + 3), (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(arr[3], 0);
    EXPECT_EQ(arr[4], 0);
}

TEST(MathExtensions, TooFewAdmissibleUniqueValuesAreReportedNotLoopedOn) {
    const std::vector<int32_t> exception{0, 1};
    // Only 2 is admissible, so drawing again until three values are found would not end. The
    // result is shorter than requested instead.
    EXPECT_EQ(MathExtensions::GetUniqueRandomValue(0, 3, 3, &exception), (std::vector<int32_t>{2}));
}

TEST(MathExtensions, EveryGeneratorIsSeededAfresh) {
    std::mt19937 a = MathExtensions::GetRandom(), b = MathExtensions::GetRandom();
    // Two generators with the same seed would give the same first number.
    EXPECT_NE(a(), b());
}

TEST(IntExt, PowersOfTwo) {
    EXPECT_TRUE(IntExt::IsPowerOfTwo(16));
    EXPECT_FALSE(IntExt::IsPowerOfTwo(12));
    // Zero needs its own check, because the usual bit test n & (n - 1) gives 0 for it as well.
    EXPECT_FALSE(IntExt::IsPowerOfTwo(0));
    EXPECT_EQ(IntExt::PrevPowerOfTwo(12), 8);
    // A power of two is its own answer, while 12 goes down to 8. Zero and negative numbers have no
    // such power below them and give 0.
    EXPECT_EQ(IntExt::PrevPowerOfTwo(16), 16);
    EXPECT_EQ(IntExt::PrevPowerOfTwo(1), 1);
    EXPECT_EQ(IntExt::PrevPowerOfTwo(0), 0);
    EXPECT_EQ(IntExt::PrevPowerOfTwo(-5), 0);
    EXPECT_EQ(IntExt::Flip(3), -3);
    // The lower bound belongs to the range.
    EXPECT_TRUE(IntExt::IsWithin(3, 3, 4));
}
