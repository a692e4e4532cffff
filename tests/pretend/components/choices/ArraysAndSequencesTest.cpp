/*
 * Checks two ways of showing one choice out of several. The cup picks a sprite from a table by key
 * (flavour) and value (stage), which separate events change and which are saved in the object's
 * data; the steps object walks through nodes, tweening one in while the previous one leaves. Tests
 * send events through the "sender" probe and read the sprite name, the saved strings or the active
 * flags. Leaving for another scene and coming back shows what the save restores.
 */
#include <gtest/gtest.h>

#include <string>

#include "pretend/components/choices/PtdArrayable.h"
#include "pretend/components/choices/PtdSequential.h"
#include "pretend/save/SaveObjectData.h"
#include "tests/pretend/ScenePlay.h"
#include "util/ImageExtensions.h"

using namespace Pavrel::Pretend;
using PretendTesting::Calls;

namespace {

// arrays.json: "cup" shows flavour / stage sprites on its image "pic"; "steps"
// walks s0, s1, s2 with "tw_in" and "tw_out" tweens of 0.25 s (s2 leaves in 0.5 s).
class Arrays : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("arrays");
    }
    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
    }
    Platform::Node& Pic() const { return NodeAt("Canvas/Main/cup/pic"); }
    std::string Shown() const { return Pavrel::ImageExtensions::SpriteName(*Pic().image); }
    PtdArrayable& Cup() const { return Comp<PtdArrayable>("cup"); }
    std::string Saved(const std::string& key) const {
        std::string value = "<none>";
        if (!Obj("cup").ObjectData()->TryGetString(key, value)) value = "<none>";
        return value;
    }
    bool Shows(const char* step) const { return NodeAt(std::string("Canvas/Main/") + step).ActiveSelf(); }
};

TEST_F(Arrays, TheDefaultChoiceIsShownAtStartWithoutChangingTheLook) {
    EXPECT_EQ(Shown(), "scoop/tub_mint");
    EXPECT_FLOAT_EQ(Pic().image->color.a, 0.8f);
    EXPECT_EQ(Pic().GetRect().Size(), (Platform::Vec2{100, 100}));
}

// True comes back through Restart, false through a plain Load.
class ArraysComeBack : public Arrays, public ::testing::WithParamInterface<bool> {};

// Key and value change independently: b on the default key mint gives the cherry topping, berry
// with a gives blueberry, and b again gives strawberry. The last pair, berry and b, is what must
// come back.
TEST_P(ArraysComeBack, AValueEventShowsItsSpriteAndTheChoiceIsRestoredOnReturn) {
    Send("b");
    EXPECT_EQ(Shown(), "cake/topping_cherry");
    EXPECT_EQ(Saved("array_value0"), "b");
    EXPECT_FLOAT_EQ(Pic().image->color.a, 0.5f);
    const Platform::Vec2 size = Pic().GetRect().Size();
    EXPECT_FLOAT_EQ(std::max(size.x, size.y), 50.0f) << "native size, at most 50 on its larger side";

    Send("berry");
    Send("a");
    EXPECT_EQ(Shown(), "scoop/tub_blueberry");
    Send("b");
    // Going elsewhere first means that the sprite seen afterwards comes from the saved choice and
    // not from an object still alive.
    Game().ToScene(ScenePath("elsewhere"));
    RunFrames(1);
    if (GetParam())
        Restart("arrays");
    else
        Load("arrays");
    EXPECT_EQ(Shown(), "scoop/tub_strawberry");
    EXPECT_EQ(Cup().Key(), "berry");
    EXPECT_EQ(Cup().Value(), "b");
}

INSTANTIATE_TEST_SUITE_P(SameRunOrNext, ArraysComeBack, ::testing::Bool());

TEST_F(Arrays, AKeyOutsideTheTableIsKeptButShowsNothingUntilAKnownKeyComes) {
    Send("lemon");
    EXPECT_EQ(Cup().Key(), "lemon");
    EXPECT_EQ(Saved("array_key0"), "lemon");
    EXPECT_EQ(Shown(), "scoop/tub_mint");
    // The value is taken in although the unknown key lemon has nothing to show for it. That is why
    // mint then brings up the cherry topping, its b sprite, and not the tub.
    Send("b");
    EXPECT_EQ(Shown(), "scoop/tub_mint");
    Send("mint");
    EXPECT_EQ(Shown(), "cake/topping_cherry");
}

// Two steps lead to berry, the last key, and the jump cannot go further. After the return one step
// back gives mint, so the selector did not start over.
TEST_F(Arrays, ASelectorStepsThroughItsKeysClampedAndItsPositionIsSaved) {
    Send("next");
    EXPECT_EQ(Cup().Key(), "mint");
    Send("next");
    EXPECT_EQ(Cup().Key(), "berry");
    Send("jump");
    EXPECT_EQ(Cup().Key(), "berry");
    EXPECT_EQ(Saved("array_key0"), "berry");
    EXPECT_EQ(Saved("select_key0"), "0");
    EXPECT_EQ(Shown(), "scoop/tub_blueberry");

    Game().ToScene(ScenePath("elsewhere"));
    RunFrames(1);
    Load("arrays");
    Send("back");
    EXPECT_EQ(Cup().Key(), "mint") << "stepping goes on from the restored key";
}

TEST_F(Arrays, BrokenSelectorsAreReportedAndDoNoHarm) {
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "arrays: Canvas/Main/cup: m_selectKeyEvs[1].m_ids:"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "arrays: Canvas/Main/cup: m_selectKeyEvs[2].m_idx:"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "arrays: Canvas/Main/blank: m_keyData:"));
    Send("empty");
    EXPECT_EQ(Cup().Key(), "mint") << "a selector without keys sets none";
    Send("far");
    EXPECT_EQ(Cup().Key(), "berry") << "the position outside the table starts at its last key";
    EXPECT_EQ(Saved("select_key0"), "2");
}

// Frames add up across the checks: 1, 19, 35 and 55 frames since "play" each fall within the
// showing of a different sprite. Changing one RunFrames shifts the later checks too.
TEST_F(Arrays, AFrameAnimationShowsEachValueOfTheKeyInTurnAndStaysOnTheLast) {
    Send("berry");
    Send("play");
    RunFrames(1);
    EXPECT_EQ(Shown(), "scoop/tub_blueberry");
    RunFrames(18);  // 0.3 s
    EXPECT_EQ(Shown(), "scoop/tub_strawberry");
    RunFrames(16);  // 0.57 s
    EXPECT_EQ(Shown(), "ui/star");
    RunFrames(20);  // 0.9 s
    EXPECT_EQ(Shown(), "ui/ring");
    RunFrames(20);
    EXPECT_FALSE(Cup().IsAnimating());
}

// Choosing b had set the alpha to 0.5, and the test overwrites the scale with 3. Reinit brings
// back 0.8 and 2 while the cherry sprite of b stays.
TEST_F(Arrays, ReinitRestoresTheLookButKeepsTheChoice) {
    Send("b");
    Pic().GetRect().SetLocalScale({3, 3, 1});
    Cup().Reinit();
    EXPECT_EQ(Shown(), "cake/topping_cherry");
    EXPECT_FLOAT_EQ(Pic().image->color.a, 0.8f);
    EXPECT_EQ(Pic().GetRect().LocalScale().x, 2.0f);
}

// A tween of 0.25 s takes 15 frames, so 20 are enough for s0 and s1 to leave. The 0.5 s of s2 take
// 30: it is still visible after 20 and gone after 35. The step number goes up to 3, one past the
// last index, and stays there.
TEST_F(Arrays, ASequenceShowsOneStepAtATimeAndHidesTheLeavingOneOnceItsTweensEnd) {
    EXPECT_TRUE(Shows("s0"));
    EXPECT_FALSE(Shows("s1"));
    EXPECT_FALSE(Shows("s2"));
    Send("step");
    EXPECT_TRUE(Shows("s1"));
    EXPECT_TRUE(Shows("s0")) << "still leaving";
    RunFrames(20);
    EXPECT_FALSE(Shows("s0"));
    EXPECT_EQ(NodeAt("Canvas/Main/s0").GetRect().LocalScale().x, 0.5f);
    Send("step");
    RunFrames(20);
    EXPECT_TRUE(Shows("s2"));
    EXPECT_FALSE(Shows("s1"));

    Calls().clear();
    Send("step");
    EXPECT_EQ(CallsStarting("sender.").size(), 0u);
    EXPECT_EQ(Comp<PtdSequential>("steps").CurrentStep(), 3);
    RunFrames(20);
    EXPECT_TRUE(Shows("s2")) << "its 0.5 s leave tween still plays";
    RunFrames(15);
    EXPECT_FALSE(Shows("s2")) << "past the end, no step is left on screen";
    Send("step");
    EXPECT_EQ(Comp<PtdSequential>("steps").CurrentStep(), 3) << "no step beyond the end";
}

TEST_F(Arrays, SteppingBackFromPastTheEndPlaysBothTweensOfTheLastStepAndIgnoresStepsMeanwhile) {
    // Forty frames per step let the 0.5 s leave tween of s2 finish too, so the walk back starts
    // with nothing playing.
    for (int i = 0; i < 3; ++i) {
        Send("step");
        RunFrames(40);
    }
    // From 3 back to 2 brings s2 in and sends it out again, on the same object. A step taken in
    // between would clash with those tweens, so the number stays at 2 until they end.
    Send("unstep");
    auto& steps = Comp<PtdSequential>("steps");
    EXPECT_EQ(steps.CurrentStep(), 2);
    EXPECT_TRUE(steps.IsPlaying());
    EXPECT_TRUE(Shows("s2"));
    Send("step");
    EXPECT_EQ(steps.CurrentStep(), 2) << "ignored while start and done play on one object";
    RunFrames(40);
    EXPECT_FALSE(steps.IsPlaying());
    EXPECT_FALSE(Shows("s2")) << "the last object leaves again once both have ended";
}

}  // namespace
