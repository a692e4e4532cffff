/*
 * Plays AnimationScene past its start, then checks resets, a blocking tween and a rotation mimic
 * from the outside. Requests go in as events sent by the "sender" probe; results are read back
 * from the toy's position, its playing tweens and sounds, and the "ear.got:" lines in the shared
 * call list. SetUp empties that list last, so the tests count from zero. Some effects show right
 * after a Send, others need frames to pass first.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "tests/pretend/ScenePlay.h"

using Pavrel::Pretend::BaseSenderEv;
using Platform::Vec2;
using PretendTesting::Calls;

namespace {

// AnimationScene.json: "toy" resets to (0, 0) with "tw_reset", blocked while
// "tw_dance" plays; "stuck" has no tween of its reset id; "follower" (switched
// off) turns like "leader".
class AnimationPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("AnimationScene");
        // The start reset has to be over by now, or the first Send of a test would land inside it.
        RunFrames(40);
        Calls().clear();
    }
    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
    }
    // The "@" closes the id. Without it "rested" would also count the lines of "rested2", and the
    // tests that tell the two events apart would fail.
    static size_t Heard(const std::string& eventId) {
        return CallsStarting("ear.got:" + eventId + "@").size();
    }
    bool Playing(std::string_view tween) const { return Obj("toy").Tweener().IsTweenPlaying(tween); }
    Vec2 ToyAt() const { return NodeAt("Canvas/Main/toy").GetRect().AnchoredPosition(); }
    static bool SoundPlaying(const std::string& clip) {
        return Pavrel::Core::PavrelEngine::Instance()
            ->GetSystem<Pavrel::Audio::AudioSystem>()
            ->GetManager<Pavrel::Audio::SfxManager>()
            ->IsSoundPlaying(clip);
    }
};

TEST_F(AnimationPlay, TheObjectStartsInItsRestPose) {
    // authored at (80, 40); the controller's own chain played the reset
    EXPECT_EQ(ToyAt(), (Vec2{0, 0}));
    EXPECT_EQ(Heard("rested"), 0u) << "the start reset reports nothing";
}

TEST_F(AnimationPlay, AResetStopsTheTweensAndSoundsThenReportsOnceAtItsEnd) {
    Send("wiggle");
    Send("loop");
    RunFrames(20);
    ASSERT_TRUE(Playing("tw_wiggle"));
    ASSERT_TRUE(SoundPlaying("fill_loop"));
    // The toy must be well off (0, 0) here, or finding it there later would not prove that the
    // reset moved it.
    ASSERT_GT(ToyAt().x, 10.0f);
    Send("reset");
    EXPECT_FALSE(Playing("tw_wiggle"));
    EXPECT_TRUE(Playing("tw_reset"));
    RunFrames(1);
    EXPECT_FALSE(SoundPlaying("fill_loop"));
    RunFrames(40);
    EXPECT_EQ(ToyAt(), (Vec2{0, 0}));
    EXPECT_EQ(Heard("rested"), 1u);
    RunFrames(30);
    EXPECT_EQ(Heard("rested"), 1u);
}

// The second request neither restarts the reset nor queues another: "reset2" is sent twice, yet
// one "rested2" comes out and "rested" is dropped.
TEST_F(AnimationPlay, RequestsDuringAResetOnlyChangeTheEventSentAtItsEnd) {
    Send("wiggle");
    RunFrames(20);
    Send("reset");
    RunFrames(5);
    Send("reset2");
    Send("reset2");
    RunFrames(40);
    EXPECT_EQ(Heard("rested"), 0u);
    EXPECT_EQ(Heard("rested2"), 1u);
}

// Two orders are tried. With the reset already running, "reset2" is blocked and leaves the pending
// "rested" in place. With the dance started first, the reset itself is refused, so the count of
// "rested" stays at 1.
TEST_F(AnimationPlay, APriorityTweenBlocksRequestsWithoutRecordingThem) {
    Send("wiggle");
    RunFrames(10);
    Send("reset");
    Send("dance");
    ASSERT_TRUE(Playing("tw_dance"));
    Send("reset2");
    RunFrames(40);
    EXPECT_EQ(Heard("rested"), 1u) << "the running reset keeps the event it had";
    EXPECT_EQ(Heard("rested2"), 0u);

    Send("dance");
    Send("reset");
    EXPECT_TRUE(Playing("tw_dance")) << "not stopped by a blocked reset";
    RunFrames(40);
    EXPECT_EQ(Heard("rested"), 1u);
}

TEST_F(AnimationPlay, WithoutItsResetTweenAResetNeverCompletes) {
    EXPECT_TRUE(
        HasExactLine(Platform::LogLevel::Error,
                     "tweens controller Canvas/Main/stuck: m_tweenReset: no tween \"tw_none\" on the object; "
                     "a reset never completes"));
    Send("reset");
    RunFrames(60);
    Send("reset");
    RunFrames(60);
    EXPECT_EQ(Heard("stuck_rested"), 0u);
}

TEST_F(AnimationPlay, ARotationMimicFollowsItsTargetEveryFrameWhileSwitchedOff) {
    Platform::Rect& follower = NodeAt("Canvas/Main/follower").GetRect();
    EXPECT_FLOAT_EQ(follower.Rotation(), 30.0f);
    NodeAt("Canvas/Main/leader").GetRect().SetRotation(123.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(follower.Rotation(), 123.5f);
}

}  // namespace
