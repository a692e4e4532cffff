/*
 * Plays one long session by pointer gestures in the cake kitchen, then leaves the scene, restarts
 * and checks that node parents, positions and saved strings are back. The steps of the session
 * build on each other: every gesture starts from where the earlier ones left the objects, so their
 * order and the frames run between them matter. A second test checks that loading the scene logs
 * no errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "audio/SfxManager.h"
#include "pretend/components/placement/PtdGravityable.h"
#include "pretend/save/PtdPersister.h"
#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using ::testing::ElementsAre;

namespace {

// The cake kitchen played as a child would: a tray hands out cherries, one is
// stuck on the cake, a candle dropped beside the cake falls and is kept on screen,
// then thrown in the bin and brought back, a brush glazes three spots twice, the
// bell is rung and the oven held; then the child leaves and comes back.
class Kitchen : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("cake_kitchen");
    }
    Platform::Node* ParentNode(std::string_view id) { return Obj(id).GetNode().Parent(); }
    // An absent key reads as "(none)", so a failed comparison tells it apart from a key saved with
    // an empty value.
    std::string Saved(std::string_view id, std::string_view key) {
        std::string value;
        return Obj(id).ObjectData()->TryGetString(key, value) ? value : "(none)";
    }
    static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }
    Pavrel::Audio::SfxManager& Sfx() {
        return *m_engine->PersistentScene()
                    .Find("EngineRoot/AudioSystem/SfxManager")
                    ->GetBehaviour<Pavrel::Audio::SfxManager>();
    }
    // The moves go up through y = -270, -240, -210 and -180, then along y = -170 from x = -200 to
    // 130 in steps of 30, and the finger lifts at 150. A second call grabs at the same starting
    // point, so it relies on the brush being back there after the 30 frames.
    void BrushStroke() {
        Grab({-200, -300}, {0, 1});
        for (float y = -270; y < -170; y += 30) MoveTo({-200, y});
        for (float x = -200; x <= 150; x += 30) MoveTo({x, -170});
        Release({150, -170});
        RunFrames(30);
    }
    void Play() {
        TapAt({-180, 380});
        EXPECT_TRUE(Obj("cherry_1").GetNode().ActiveSelf()) << "the tray hands out a cherry";
        Grab({-180, 300}, {1, 0});
        EXPECT_TRUE(Sfx().IsSoundPlaying("pick")) << "the pick-up sound";
        // The sound is checked while the finger is still down. The cherry is then put down 6 units
        // aside, and the next drag still has to hit it at its old place.
        Release({-174, 300});
        DragTo({-180, 300}, {-30, -90});
        EXPECT_TRUE(Sfx().IsSoundPlaying("drop"));
        // The stick slides the cherry, so its parent and place are checked only once these frames
        // have passed.
        RunFrames(20);
        EXPECT_EQ(ParentNode("cherry_1"), &NodeAt("Canvas/Main/cake/top"));
        ExpectNear(PosOf("cherry_1"), {-60, 10});
        TapAt({-180, 380});
        EXPECT_TRUE(Obj("cherry_2").GetNode().ActiveSelf());
        EXPECT_FALSE(Obj("cherry_3").GetNode().ActiveSelf());

        // the candle, dropped beside the cake sticking out of the screen
        DragTo({200, 100}, {268, 100});
        auto& gravity = Comp<Pavrel::Pretend::PtdGravityable>("candle");
        EXPECT_TRUE(gravity.ShouldFall());
        // Both start values lie beyond the heights expected here, so the first sample replaces
        // them. The highest point counts only from the landing on, otherwise the drop height of
        // 100 would pass for a bounce.
        float highest = -1000, lowest = 1000;
        bool landed = false;
        for (int i = 0; i < 120; ++i) {
            RunFrames(1);
            landed = landed || gravity.BeganLanded();
            if (landed) highest = std::max(highest, PosOf("candle").y);
            lowest = std::min(lowest, PosOf("candle").y);
        }
        EXPECT_FALSE(gravity.ShouldFall());
        EXPECT_GT(highest, lowest + 10) << "it bounced";
        EXPECT_LE(PosOf("candle").x, 255) << "pushed back onto the screen";
        EXPECT_GT(lowest, -410 - 30 - 1) << "it rests on the ground";

        // The candle's resting place depends on the bounce and the push, so the drag starts from
        // its current position.
        DragTo(PosOf("candle"), {-180, 150});
        RunFrames(25);
        EXPECT_EQ(PosOf("candle"), (Vec2{200, 100})) << "back home, growing";
        RunFrames(60);
        ExpectNear(Obj("candle").RootTransform().LocalScale().XY(), {1, 1}, 1e-3f);
        EXPECT_FALSE(Obj("candle").IsDestroyed);

        BrushStroke();
        EXPECT_EQ(ParentNode("bow"), &NodeAt("Canvas/Main")) << "each spot counted once";
        BrushStroke();
        EXPECT_EQ(ParentNode("bow"), &NodeAt("Canvas/Main/cake/top")) << "all glazed";

        TapAt({180, 400});
        TapAt({180, 400});
        EXPECT_EQ(Saved("bell", "tap_idx0"), "2");

        // A tap would lift the finger too soon. Here it stays down for 70 frames, past the 60 that
        // make a second.
        Finger(Platform::RawPointer::Type::Down, {180, 280});
        RunFrames(70);
        Finger(Platform::RawPointer::Type::Up, {180, 280});
        EXPECT_EQ(ParentNode("pie"), &NodeAt("Canvas/Main/oven/rack")) << "held past a second";
    }
};

TEST_F(Kitchen, TheChildsWorkIsBackInTheNextRunAfterLeaving) {
    Play();
    // Taken before leaving, because the restart builds the objects anew and these are the values
    // to compare with.
    const Vec2 bow = PosOf("bow"), pie = PosOf("pie");
    Game().ToScene("menu");
    RunFrames(2);
    // Nothing here asks for a save, so the file shows that leaving the scene wrote it. Without it
    // the checks after the restart would mean nothing, hence the assert.
    ASSERT_TRUE(m_engine->GetStorage().Exists(Pavrel::Pretend::PtdPersister::kFileName));
    Restart("cake_kitchen");
    EXPECT_EQ(ParentNode("cherry_1"), &NodeAt("Canvas/Main/cake/top"));
    // The node tree and the object's own parent are two separate links, and both have to be
    // restored.
    EXPECT_EQ(Obj("cherry_1").Parent(), &Obj("cake"));
    ExpectNear(PosOf("cherry_1"), {-60, 10}, 0.5f);
    EXPECT_TRUE(Obj("cherry_1").GetNode().ActiveSelf());
    EXPECT_TRUE(Obj("cherry_2").GetNode().ActiveSelf()) << "two handed out";
    EXPECT_FALSE(Obj("cherry_3").GetNode().ActiveSelf());
    EXPECT_THAT(Obj("tray").ObjectData()->GetStrings("pool_release1"), ElementsAre("cherry_1", "cherry_2"));
    EXPECT_EQ(Saved("bell", "tap_idx0"), "2");
    EXPECT_EQ(ParentNode("bow"), &NodeAt("Canvas/Main/cake/top"));
    ExpectNear(PosOf("bow"), bow, 0.5f);
    EXPECT_EQ(ParentNode("pie"), &NodeAt("Canvas/Main/oven/rack"));
    ExpectNear(PosOf("pie"), pie, 0.5f);
    // the next ring goes on from the saved step
    TapAt({180, 400});
    // The two rings before the restart left step 2, and the third wraps round to 0. A bell that
    // had forgotten its step would not be at 0 after one ring.
    EXPECT_EQ(Saved("bell", "tap_idx0"), "0");
}

TEST_F(Kitchen, TheSceneLoadsWithoutAuthoringErrors) {
    EXPECT_EQ(CountLines(Platform::LogLevel::Error, "cake_kitchen"), 0u);
}

}  // namespace
