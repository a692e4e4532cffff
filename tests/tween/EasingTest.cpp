/*
 * Pins the easing curves to numbers: samples at the quarter points, the values at both ends, and
 * what happens outside 0 to 1. Tests that pass an Easing value go through CEasings::GetEasing,
 * which picks the curve; the others call a curve family directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tween/EasingFamilies.h"
#include "tween/Easings.h"

using namespace Pavrel::Tween;

namespace {
struct Reference {
    Easing easing;
    float at25, at50, at75;
};
class EasingReference : public ::testing::TestWithParam<Reference> {};
}  // namespace

TEST_P(EasingReference, MatchesTheReferenceValues) {
    const Reference r = GetParam();
    EXPECT_NEAR(CEasings::GetEasing(0.25f, r.easing), r.at25, 5e-5f);
    EXPECT_NEAR(CEasings::GetEasing(0.5f, r.easing), r.at50, 5e-5f);
    EXPECT_NEAR(CEasings::GetEasing(0.75f, r.easing), r.at75, 5e-5f);
}

// The columns are t = 0.25, 0.5 and 0.75, where In and Out of a family differ although their ends
// agree. InQuad at 0.25 is 0.25 squared, 0.0625; OutCubic is 1 minus 0.75 cubed, 0.578125. An
// InOut row is symmetric: its outer two values add up to 1.
INSTANTIATE_TEST_SUITE_P(Curves, EasingReference,
                         ::testing::Values(Reference{Easing::InQuad, 0.0625f, 0.25f, 0.5625f},
                                           Reference{Easing::InOutQuad, 0.125f, 0.5f, 0.875f},
                                           Reference{Easing::OutCubic, 0.578125f, 0.875f, 0.984375f},
                                           Reference{Easing::InOutQuart, 0.03125f, 0.5f, 0.96875f},
                                           Reference{Easing::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
                                           Reference{Easing::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
                                           Reference{Easing::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
                                           Reference{Easing::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
                                           Reference{Easing::InBounce, 0.0273438f, 0.234375f, 0.5273438f},
                                           Reference{Easing::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
                                           Reference{Easing::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
                                           Reference{Easing::InOutBack, -0.0996818f, 0.5f, 1.0996818f}));

TEST(Easing, SinusoidalAndElasticAreReachedOnlyDirectly) {
    EXPECT_NEAR(Sinusoidal::InOut(0.25f), 0.1464f, 5e-5f);
    EXPECT_NEAR(Sinusoidal::InOut(0.5f), 0.5f, 5e-5f);
    EXPECT_NEAR(Sinusoidal::InOut(0.75f), 0.8536f, 5e-5f);
    EXPECT_FLOAT_EQ(Sinusoidal::In(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Sinusoidal::Out(1.0f), 1.0f);
    // Elastic.In/Out snap to the ends; InOut has no such test and misses them slightly
    EXPECT_EQ(Elastic::In(0.0f), 0.0f);
    EXPECT_EQ(Elastic::Out(1.0f), 1.0f);
    // The miss is half of 2^-10, about 0.0005: below 0 at the start and above 1 at the end.
    EXPECT_NEAR(Elastic::InOut(0.0f), -0.0005f, 5e-5f);
    EXPECT_NEAR(Elastic::InOut(1.0f), 1.0005f, 5e-5f);
}

namespace {
class EasingEnds : public ::testing::TestWithParam<int> {};
}  // namespace

TEST_P(EasingEnds, EveryDispatchedCurveRunsFromZeroToOne) {
    const auto e = Easing(GetParam());
    EXPECT_NEAR(CEasings::GetEasing(0.0f, e), 0.0f, 1e-6f);
    EXPECT_NEAR(CEasings::GetEasing(1.0f, e), 1.0f, 1e-6f);
}

// Range leaves out its upper bound, so this covers 0 to 24. A member added after those needs a
// wider range here.
INSTANTIATE_TEST_SUITE_P(AllMembers, EasingEnds, ::testing::Range(0, 25));

TEST(Easing, ExponentialEndsAreExact) {
    // the plain formula would give 2^-10 at 0
    EXPECT_EQ(CEasings::GetEasing(0.0f, Easing::InExpo), 0.0f);
    EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::OutExpo), 1.0f);
    EXPECT_EQ(CEasings::GetEasing(0.0f, Easing::InOutExpo), 0.0f);
    EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::InOutExpo), 1.0f);
    // The exact zero belongs to t = 0 alone; just above it the curve is already at about 0.00098.
    EXPECT_NE(CEasings::GetEasing(1e-5f, Easing::InExpo), 0.0f);
}

// 0 is Linear, while 25, 100 and -1 match no curve and give the same result. The comparison is
// exact, also for t outside 0 to 1.
TEST(Easing, UnknownMembersAndLinearLeaveTUnchanged) {
    for (int member : {0, 25, 100, -1})
        for (float t : {-3.0f, 0.0f, 0.37f, 1.0f, 7.5f})
            EXPECT_EQ(CEasings::GetEasing(t, Easing(member)), t) << member << " " << t;
}

// InQuad simply squares 2. InCirc takes the root of 1 - 4 and gives NaN, so callers have to keep t
// in range themselves.
TEST(Easing, ArgumentsAreNeverClamped) {
    EXPECT_FLOAT_EQ(CEasings::GetEasing(2.0f, Easing::InQuad), 4.0f);
    EXPECT_TRUE(std::isnan(CEasings::GetEasing(2.0f, Easing::InCirc)));
    // a NaN takes the second half of an InOut curve
    EXPECT_TRUE(std::isnan(Quadratic::InOut(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Easing, BackOvershootsAndBounceSplitsOnK) {
    EXPECT_GT(CEasings::GetEasing(0.58f, Easing::OutBack), 1.09f);
    EXPECT_LT(CEasings::GetEasing(0.4f, Easing::InBack), -0.09f);
    // InOutBack overshoots by this larger factor: at 0.25 it gives 0.5 * 0.25 * (3.5949 * 0.5 -
    // 2.5949) = -0.0997, as in the table above.
    EXPECT_EQ(Back::s2, 2.5949094f);
    EXPECT_FLOAT_EQ(Bounce::InOut(0.5f), 0.5f);
    // the arcs meet at their breakpoints
    EXPECT_NEAR(Bounce::Out(1.0f / 2.75f), 1.0f, 1e-6f);
    EXPECT_NEAR(Bounce::Out(2.0f / 2.75f), 1.0f, 1e-6f);
}
