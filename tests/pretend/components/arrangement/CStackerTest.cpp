/*
 * Checks how CStacker places a list of rects along one axis: they glide in a straight line to
 * their slots and are held there by later Arrange calls. The fixture makes two sibling nodes, the
 * table supplies axis, direction, spacing and expected slots. Arrange is called by hand with
 * chosen time steps, so no engine or frame loop is involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "pretend/components/arrangement/CStacker.h"

using Pavrel::Pretend::CStacker;
using Platform::Vec2;

namespace {

// The second slot is start plus direction times the first rect's size (30) plus spacing, along the
// axis only. Spacing keeps its own sign: with -5, direction 1 gives 30 - 5 = 25 and direction -1
// gives -30 - 5 = -35.
struct StackCase {
    int axis;
    int direction;
    float spacing;
    Vec2 start;
    // the second slot (the first is `start`)
    Vec2 second;
};

class StackerSlots : public ::testing::TestWithParam<StackCase> {
protected:
    // Must be declared before the nodes, which are references into it.
    Platform::Scene scene{"s", 0, false};
    Platform::Node& parent = scene.CreateRoot("stack");
    Platform::Node& low = parent.CreateChild("low");
    Platform::Node& high = parent.CreateChild("high");
};

}  // namespace

TEST_P(StackerSlots, GlidesLinearlyAndHoldsEachRectAtItsSlot) {
    const StackCase& c = GetParam();
    low.GetRect().SetSizeDelta({30, 30});
    high.GetRect().SetSizeDelta({50, 50});
    low.GetRect().SetAnchoredPosition({100, 100});
    high.GetRect().SetAnchoredPosition({100, 100});
    CStacker stacker({&low.GetRect(), &high.GetRect()}, c.start, c.axis, c.direction, c.spacing, 0.2f);

    stacker.Arrange(0.1f);
    const Vec2 halfway = (Vec2{100, 100} + c.start) * 0.5f;
    EXPECT_NEAR(low.GetRect().AnchoredPosition().x, halfway.x, 1e-3f);
    EXPECT_NEAR(low.GetRect().AnchoredPosition().y, halfway.y, 1e-3f);

    // 0.1 + 0.5 s runs well past the 0.2 s glide, so the rects must sit exactly on their slots,
    // without overshoot.
    stacker.Arrange(0.5f);
    EXPECT_EQ(low.GetRect().AnchoredPosition(), c.start);
    EXPECT_EQ(high.GetRect().AnchoredPosition(), c.second);

    // pushed away, the next tick pulls it back to its slot
    high.GetRect().SetAnchoredPosition({-400, -400});
    stacker.Arrange(0.016f);
    EXPECT_EQ(high.GetRect().AnchoredPosition(), c.second);
}

INSTANTIATE_TEST_SUITE_P(Axes, StackerSlots,
                         ::testing::Values(StackCase{1, 1, -5, {0, 0}, {0, 25}},
                                           StackCase{1, -1, -5, {0, 0}, {0, -35}},
                                           StackCase{0, 1, 10, {5, 7}, {45, 7}},
                                           StackCase{1, 1, -10, {0, 0}, {0, 20}}));

// With no glide time and no elapsed time a plain quotient would be 0/0; the rect must still land
// on its slot in the first tick.
TEST(StackerZeroTime, ARectGoesStraightToItsSlot) {
    Platform::Scene scene{"s", 0, false};
    Platform::Node& item = scene.CreateRoot("item");
    item.GetRect().SetSizeDelta({10, 10});
    CStacker stacker({&item.GetRect()}, {3, 4}, 1, 1, 0, 0.0f);
    stacker.Arrange(0.0f);
    EXPECT_EQ(item.GetRect().AnchoredPosition(), (Vec2{3, 4}));
}
