#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/controllers/PtdCollisionController.h"
#include "pretend/controllers/PtdGroundController.h"
#include "tests/pretend/GroundProbes.h"
#include "tests/pretend/ScenePlay.h"
#include "util/RectExtensions.h"

using namespace Pavrel::Pretend;
using PretendTesting::Calls;
using PretendTesting::ProbeGravity;

namespace {

// A player picks objects up and lets go of them over a floor (GroundScene.json):
// the ball falls 50 units a frame from y 0, the pebble already rests on the floor.
class GroundPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        PretendTesting::RegisterGroundProbes();
        Load("GroundScene");
        Calls().clear();
    }

    PtdGroundController& Ground() const { return *Game().GetComponentController<PtdGroundController>(); }
    ProbeGravity& Gravity(std::string_view id) const { return Comp<ProbeGravity>(id); }
    Platform::Vec2 ScreenPos(std::string_view id) const { return Obj(id).RootTransform().Position().XY(); }

    // Picks the object up and lets go at once, without moving it; the frame of the
    // release is run and its calls are left in Calls().
    void Drop(std::string_view id) {
        const Platform::Vec2 at = ScreenPos(id);
        Pointer(Platform::RawPointer::Type::Down, at);
        Pointer(Platform::RawPointer::Type::Move, at + Platform::Vec2{0, 30});
        Calls().clear();
        Pointer(Platform::RawPointer::Type::Up, at + Platform::Vec2{0, 30});
    }
    bool Registered(std::string_view id) const {
        for (const auto& g : Ground().Gravityables())
            if (g && g->Owner() == &Obj(id)) return true;
        return false;
    }
};

using Trace = std::vector<std::string>;

TEST_F(GroundPlay, ADroppedObjectFallsUntilItTouchesTheFloorThenLandsAndComesToRest) {
    EXPECT_EQ(Ground().Groundables().Size(), 1u);
    EXPECT_TRUE(Ground().Gravityables().Empty()) << "gravity components join at their first drop";
    Drop("ball");
    EXPECT_EQ(Calls(), Trace{"ball.fall"}) << "the fall begins in the frame of the release";
    EXPECT_TRUE(Gravity("ball").ShouldFall());
    EXPECT_FALSE(Obj("ball").IsInAction) << "a falling object can be picked up again";

    // from y -50 the ball's bottom reaches the floor's top (-390) at y -400
    int falls = 1;
    while (Frame() == Trace{"ball.fall"}) ++falls;
    EXPECT_EQ(falls, 7);
    EXPECT_EQ(Calls(), (Trace{"ball.fall", "ball.touched"})) << "touching ends the frame's work";
    EXPECT_FLOAT_EQ(Obj("ball").RootTransform().AnchoredPosition().y, -400.0f);

    EXPECT_EQ(Frame(), Trace{"ball.land"});
    EXPECT_EQ(Frame(), Trace{"ball.land"}) << "the second landing frame brings it to rest";
    EXPECT_FALSE(Gravity("ball").ShouldFall());
    EXPECT_FALSE(Obj("ball").IsInAction);
    EXPECT_TRUE(Registered("ball")) << "a landed component stays in the set, at rest";
    EXPECT_EQ(Frame(), Trace{});
    EXPECT_FLOAT_EQ(Obj("ball").RootTransform().AnchoredPosition().y, -400.0f);
}

TEST_F(GroundPlay, ADroppedObjectWithoutGravityIsIgnored) {
    const Platform::Vec2 before = Obj("box").RootTransform().AnchoredPosition();
    Drop("box");
    EXPECT_TRUE(Ground().Gravityables().Empty());
    EXPECT_FALSE(Obj("box").IsInAction);
    RunFrames(5);
    EXPECT_EQ(Obj("box").RootTransform().AnchoredPosition(), before);
}

TEST_F(GroundPlay, TouchingTheGroundInTheFirstFrameStartsTheLandingOnlyInTheNext) {
    Drop("pebble");
    EXPECT_EQ(Calls(), (Trace{"pebble.fall", "pebble.touched"}));
    EXPECT_EQ(Frame(), Trace{"pebble.land"});
}

TEST_F(GroundPlay, DroppingAgainWhileLandingReArmsTheFallWithoutJoiningTwice) {
    Drop("pebble");
    EXPECT_EQ(Frame(), Trace{"pebble.land"});
    // picked up, the landing ends; let go, it falls anew
    Drop("pebble");
    EXPECT_EQ(Calls(), (Trace{"pebble.fall", "pebble.touched"}));
    EXPECT_TRUE(Gravity("pebble").ShouldFall());
    EXPECT_EQ(Ground().Gravityables().Size(), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(), Trace{"pebble.land"});
    EXPECT_FALSE(Gravity("pebble").ShouldFall());
    EXPECT_EQ(Ground().Gravityables().Size(), 1u);
}

TEST_F(GroundPlay, AFallingObjectPickedUpStaysWithThePointerAndFallsAgainFromWhereItIsLetGo) {
    Drop("ball");
    RunFrames(2);
    const Platform::Vec2 at = ScreenPos("ball");
    Pointer(Platform::RawPointer::Type::Down, at);
    const Platform::Vec2 held = ScreenPos("ball");
    Pointer(Platform::RawPointer::Type::Move, at + Platform::Vec2{0, 30});
    EXPECT_FALSE(Gravity("ball").ShouldFall());
    EXPECT_EQ(Frame(), Trace{}) << "held, it does not fall";
    Pointer(Platform::RawPointer::Type::Move, at + Platform::Vec2{0, 80});
    EXPECT_FLOAT_EQ(ScreenPos("ball").y, held.y + 50.0f) << "it follows the forwarded move";
    Calls().clear();
    Pointer(Platform::RawPointer::Type::Up, at + Platform::Vec2{0, 80});
    EXPECT_EQ(Calls(), Trace{"ball.fall"});
    EXPECT_FLOAT_EQ(ScreenPos("ball").y, held.y);
    EXPECT_EQ(Ground().Gravityables().Size(), 1u);
}

// The cherry falls onto the plate: the collision controller hands it to the
// plate, and the ground controller lets go of it at once.
TEST_F(GroundPlay, AnObjectThatCollidesOnItsWayDownStopsFallingAtOnce) {
    Drop("cherry");
    ASSERT_TRUE(Registered("cherry"));
    for (int i = 0; i < 20 && Obj("cherry").GetNode().Parent() != &NodeAt("Canvas/Main/plate"); ++i)
        RunFrames(1);
    ASSERT_EQ(Obj("cherry").GetNode().Parent(), &NodeAt("Canvas/Main/plate"))
        << "the cherry never reached the plate";
    EXPECT_FALSE(Gravity("cherry").ShouldFall());
    EXPECT_FALSE(Registered("cherry"));
    const Platform::Vec3 at = Obj("cherry").RootTransform().Position();
    EXPECT_EQ(Frame(), Trace{});
    EXPECT_EQ(Obj("cherry").RootTransform().Position(), at);
    // well above the floor (y -390 in the root)
    EXPECT_GT(Pavrel::RectExtensions::RectAgainstRoot(Obj("cherry").RootTransform()).y, -300.0f);
}

}  // namespace
