/*
 * Checks by frame counts how a belt moves its children along a path and how a bin destroys a
 * dropped can that later respawns. Expected places follow from 60 frames to a second, so changing
 * a speed or a delay in the scene data means changing the counts here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;
using ::testing::ElementsAre;

namespace {

// A belt whose children travel A (-200, -100) -> B (0, -100) -> C (200, -100) at
// half a leg per second, looping; a 200 x 100 bin at (150, 300) that destroys a
// can dropped on it; the can respawns after 1.5 s.
class MoveDestroy : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("move");
        Calls().clear();
    }
    Vec2 Box() { return NodeAt("Canvas/Main/belt/box").GetRect().AnchoredPosition(); }
    static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }
    Vec2 CanScale() { return Obj("can").RootTransform().LocalScale().XY(); }
};

TEST_F(MoveDestroy, AChildTravelsEachLegInTwoSecondsAndLoopsBackToTheStart) {
    // A leg is 200 units and takes 120 frames, so 60 frames bring the box from x = -200 to -100.
    RunFrames(60);
    ExpectNear(Box(), {-100, -100});
    RunFrames(60);
    ExpectNear(Box(), {0, -100});
    RunFrames(121);  // the tick that reaches B only starts the next leg
    ExpectNear(Box(), {200, -100});
    RunFrames(3);
    EXPECT_LT(Box().x, -190) << "back at A";
}

TEST_F(MoveDestroy, AChildAddedLaterStartsFromTheLegNearestToIt) {
    RunFrames(30);
    // The new parent changes the node's path, so from here on it is looked up under the belt.
    NodeAt("Canvas/Main/spare").SetParent(&NodeAt("Canvas/Main/belt"), true);
    RunFrames(1);  // rebuilt: nothing moves
    const Vec2 spare = NodeAt("Canvas/Main/belt/spare").GetRect().AnchoredPosition();
    EXPECT_EQ(spare, (Vec2{150, -80}));
    RunFrames(1);
    const Vec2 moved = NodeAt("Canvas/Main/belt/spare").GetRect().AnchoredPosition();
    // An x above 0 rules out the leg from A to B, and y going from -80 to -100 shows that the
    // child was taken onto the path.
    EXPECT_GT(moved.x, 0) << "on the leg from B to C";
    EXPECT_FLOAT_EQ(moved.y, -100);
}

TEST_F(MoveDestroy, APathWithoutPointsIsAnAuthoringError) {
    EXPECT_TRUE(
        HasExactLine(Platform::LogLevel::Error,
                     "move: Canvas/Main/stuck_belt: m_pointReferences: a path needs at least two points"));
}

TEST_F(MoveDestroy, ADestroyerDrawsTheObjectInAndARespawnGrowsItBackAtHome) {
    DragTo({-150, 300}, {150, 300});
    EXPECT_EQ(Obj("can").GetNode().Parent(), &NodeAt("Canvas/Main/bin"));
    EXPECT_TRUE(Obj("can").IsInAction);
    int frames = 0;
    // The limit of 60 keeps a can that is never destroyed from hanging the test; the frame count
    // below then fails.
    while (!Obj("can").IsDestroyed && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 18, 1) << "0.3 s";
    // The can now hangs in the bin, so its position is counted from there and not from the screen.
    ExpectNear(PosOf("can"), {0, 50});
    ExpectNear(CanScale(), {0, 0}, 1e-3f);
    EXPECT_TRUE(Obj("can").IsDestroyed);
    EXPECT_THAT(CallsStarting("ear.got:gone"), ElementsAre("ear.got:gone@Global"));
    RunFrames(1);
    EXPECT_EQ(Obj("can").GetNode().Parent(), &NodeAt("Canvas/Main")) << "home, still invisible";
    EXPECT_EQ(PosOf("can"), (Vec2{-150, 300}));
    ExpectNear(CanScale(), {0, 0}, 1e-3f);
    // With the frame before, 89 have passed, one short of the 90 that make 1.5 s. The next 33
    // reach 122, just past the 120 at which the growth ends.
    RunFrames(88);  // the 1.5 s wait
    ExpectNear(CanScale(), {0, 0}, 1e-3f);
    RunFrames(33);  // and the half-second growth
    ExpectNear(CanScale(), {1, 1}, 1e-3f);
    EXPECT_FALSE(Obj("can").IsDestroyed);
}

}  // namespace
