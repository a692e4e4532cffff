#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "pretend/components/placement/PtdGravityable.h"
#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;

namespace {

// A table ground (x -270..0, top at y = -290) and a floor ground along the
// screen's bottom (x 0..270, top at y = -470); 40 x 40 fruit to drop.
class Gravity : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("fall");
        Calls().clear();
    }
    // Carries the fruit at `start` straight down to `y` (its centre) and lets go;
    // the release frame is the fall's first tick.
    void DropAt(Vec2 start, float y) {
        const Vec2 begun = Grab(start, {0, -1});
        const float end = begun.y + (y - start.y);
        for (float p = begun.y - 24; p > end; p -= 30) MoveTo({start.x, p});
        MoveTo({start.x, end});
        Release({start.x, end});
    }
    float Y(std::string_view id) { return PosOf(id).y; }
    bool Falling(std::string_view id) { return Comp<Pavrel::Pretend::PtdGravityable>(id).ShouldFall(); }
};

TEST_F(Gravity, AFastLandingBouncesAThirdOfItsSpeedAndRestsWhereItTouched) {
    DropAt({-150, 300}, 0);
    // 21 ticks: 2 * 21 + 21 * 22 / 2 = 273 units; the speed, 120 + 60 * 21, passed 900
    RunFrames(20);
    EXPECT_NEAR(Y("apple"), -273, 0.05f);
    float highest = -1000;
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        highest = std::max(highest, Y("apple"));
    }
    EXPECT_GT(highest, -273 + 20) << "a bounce of 460 units per second slowing by 60 per tick";
    EXPECT_NEAR(Y("apple"), -273, 0.05f);
    EXPECT_FALSE(Falling("apple"));
}

TEST_F(Gravity, ASlowLandingStopsAtOnceAndIsGroundedTheNextTick) {
    DropAt({-80, 300}, -250);
    RunFrames(4);  // 5 ticks: 25 units at 420 units per second
    EXPECT_NEAR(Y("kiwi"), -275, 0.05f);
    EXPECT_TRUE(Falling("kiwi"));
    RunFrames(1);
    EXPECT_FALSE(Falling("kiwi"));
    RunFrames(10);
    EXPECT_NEAR(Y("kiwi"), -275, 0.05f);
}

TEST_F(Gravity, ALandingNearTheScreensBottomIsPushedUpToRestTenUnitsAboveIt) {
    DropAt({150, 300}, -400);
    RunFrames(7);  // 8 ticks: 52 units, the bottom edge 8 units above the screen's
    EXPECT_NEAR(Y("pear"), -452, 0.05f);
    float highest = -1000;
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        highest = std::max(highest, Y("pear"));
    }
    EXPECT_GT(highest, -450) << "pushed up at 500 units per second";
    EXPECT_NEAR(Y("pear"), -450, 0.05f);
    EXPECT_FALSE(Falling("pear"));
}

TEST_F(Gravity, AnObjectStickingOutOfTheScreenIsPushedInBeforeItIsGrounded) {
    DropAt({-260, 300}, -200);
    RunFrames(9);  // landed after 10 ticks
    EXPECT_FLOAT_EQ(PosOf("plum").x, -260);
    RunFrames(1);
    EXPECT_NEAR(PosOf("plum").x, -260 + 350.0f / 60, 0.01f);
    EXPECT_TRUE(Falling("plum"));
    RunFrames(3);
    EXPECT_NEAR(PosOf("plum").x, -260 + 2 * 350.0f / 60, 0.01f);
    EXPECT_FALSE(Falling("plum"));
}

TEST_F(Gravity, AFallingObjectCanBeGrabbedAgainAndItsFallEnds) {
    DropAt({-150, 300}, 0);
    RunFrames(3);
    EXPECT_FALSE(Obj("apple").IsInAction) << "not in action while it falls";
    const Vec2 at = PosOf("apple");
    Grab(at - Vec2{0, 5}, {1, 0});
    EXPECT_TRUE(Obj("apple").IsInAction);
    EXPECT_FALSE(Falling("apple"));
    const Vec2 held = PosOf("apple");
    RunFrames(30);
    EXPECT_EQ(PosOf("apple"), held) << "held, it no longer falls";
}

TEST_F(Gravity, AGroundWithoutAnAreaIsAnAuthoringError) {
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "fall: Canvas/Main/nowhere: m_groundArea: no ground rect; nothing lands here"));
}

}  // namespace
