/*
 * Plays each kind of tween on a node and steps it by hand, so that every value read back belongs
 * to a known moment. Play reads the start value from the node, the first update ends the delay and
 * applies that start, and time counts only from the second update on. The expected numbers below
 * depend on that extra first step. A further update after the end value was applied returns false
 * and calls the completion callback. Tweens that cannot run are reported to the log by their
 * constructors and stay idle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "tests/tween/TweenFixture.h"
#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"

using namespace Pavrel::Tween;
using Platform::Vec2;
using Testing::TweenFixture;

namespace {
// Runs a played tween to its end with 0.1 s steps.
void Finish(ITween& tween) {
    // The condition does the stepping, hence the empty body. The cap of 1000 updates lets a tween
    // that never ends fail a later check instead of hanging the test.
    for (int i = 0; i < 1000 && tween.UpdateTween(0.1f);) ++i;
}
}  // namespace

using TweenKinds = TweenFixture;

// Each entry starts where the one before it ended: By (10, 0) from (5, 5) ends at (15, 5), To goes
// from there to (0, 0), and the last By adds (1, 2) to that.
TEST_F(TweenKinds, MoveEntriesChainToAndBy) {
    box.GetRect().SetAnchoredPosition({5, 5});
    CTweenMove move("m", TargetType::Image, box,
                    {MoveData({10, 0}, 0.2f, TweenType::By, Easing::Linear, 0),
                     MoveData({0, 0}, 0.2f, TweenType::To, Easing::OutQuad, 0),
                     MoveData({1, 2}, 0.2f, TweenType::By, Easing::Linear, 0)});
    move.Play();
    // Ends the delay and shows the start value; only the next update moves the node, 0.1 s into
    // the 0.2 s.
    move.UpdateTween(0.1f);
    move.UpdateTween(0.1f);
    EXPECT_NEAR(box.GetRect().AnchoredPosition().x, 10.0f, 1e-4f);  // halfway through 5 -> 15
    Finish(move);
    EXPECT_EQ(box.GetRect().AnchoredPosition(), (Vec2{1, 2}));
}

// The second play runs from 30 to 10, so half way is 20. A start value kept from the first play
// would give 5 instead.
TEST_F(TweenKinds, ReplayingReadsTheCurrentValueAgain) {
    CTweenMove move(box, {10, 0}, 0.2f, Easing::Linear, TargetType::Rect);
    EXPECT_EQ(move.TweenId(), "box");  // no id given: the node's name
    move.Start();
    Finish(move);
    box.GetRect().SetAnchoredPosition({30, 0});
    move.Play();
    move.UpdateTween(0.1f);
    move.UpdateTween(0.1f);
    EXPECT_NEAR(box.GetRect().AnchoredPosition().x, 20.0f, 1e-4f);
}

// The end has two components but the node's scale has three; z is written as 0 along with them.
// The exact comparison holds because the last step applies the end value itself.
TEST_F(TweenKinds, ScaleZeroesDepth) {
    CTweenScale scale(box, {2, 3}, 0.2f, 0.0f, Easing::Linear, TargetType::Rect);
    scale.Start();
    Finish(scale);
    EXPECT_EQ(box.GetRect().LocalScale(), (Platform::Vec3{2, 3, 0}));
}

namespace {
// The angle set on the node beforehand, the entry to play, then the angle expected after the first
// update and the one at the end.
struct RotationCase {
    float current;
    RotationData entry;
    float firstApplied, last;
};
class Rotations : public TweenFixture, public ::testing::WithParamInterface<RotationCase> {};
}  // namespace

// A start of 350 is taken as -10, so that going to 0 turns 10 degrees forward and not 350 back.
// Only the start is shifted: a By entry still adds to the angle as it was read, 270 + 30 = 300,
// which makes that run 390 degrees long. Rotation() has to give back values such as -90 and 300
// unwrapped for these checks to work.
TEST_P(Rotations, StartFromTheEquivalentAngleBelow180) {
    const RotationCase c = GetParam();
    box.GetRect().SetLocalEulerAngles({0, 0, c.current});
    CTweenRotation rot("r", TargetType::Rect, box, c.entry);
    rot.Play();
    rot.UpdateTween(0.1f);
    EXPECT_NEAR(box.GetRect().Rotation(), c.firstApplied, 1e-3f);
    Finish(rot);
    EXPECT_NEAR(box.GetRect().Rotation(), c.last, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, Rotations,
    ::testing::Values(RotationCase{350, RotationData(0, 1, Easing::Linear, 0), -10, 0},
                      RotationCase{-90, RotationData(0, 1, Easing::Linear, 0), -90, 0},  // reads 270
                      RotationCase{90, RotationData(180, 1, Easing::Linear, 0), 90, 180},
                      // 270 By 30 runs from -90 to 300
                      RotationCase{270,
                                   RotationData(30, TweenData(TweenType::By, Easing::Linear, MakeTime(1))),
                                   -90, 300}));

// With the last argument true, Play itself first sets the alpha to the far extreme: 0 for an end
// of 1, and 1 for an end of 0.3.
TEST_F(TweenKinds, FadeFlipsToTheOppositeOfItsEnd) {
    box.image->color.a = 1.0f;
    CTweenFade fade(box, 1.0f, 0.2f, TargetType::Image, true);
    fade.Play();
    EXPECT_EQ(box.image->color.a, 0.0f);  // at once, before any update
    Finish(fade);
    EXPECT_EQ(box.image->color.a, 1.0f);

    CTweenFade out(box, 0.3f, 0.2f, TargetType::Image, true);
    // Set after the tween was built, so the 1 seen below can only come from Play.
    box.image->color.a = 0.0f;
    out.Play();
    EXPECT_EQ(box.image->color.a, 1.0f);
    EXPECT_EQ(box.image->color.r, 1.0f);  // only alpha changes
}

// The group lets pointers through as long as it is partly transparent. The flag makes the fade
// start at 0, so the second update stands at 0.5 with both switches off, and the end value of 1
// turns them on.
TEST_F(TweenKinds, AlphaGroupTakesPointersOnlyWhenOpaque) {
    ASSERT_FALSE(box.alphaGroup);
    CTweenFade fade(box, 1.0f, 0.2f, TargetType::AlphaGroup, true);
    // ASSERT and not EXPECT, because the lines below dereference the group.
    ASSERT_TRUE(box.alphaGroup);  // added by the adapter
    fade.Play();
    fade.UpdateTween(0.1f);
    fade.UpdateTween(0.1f);
    EXPECT_NEAR(box.alphaGroup->alpha, 0.5f, 1e-5f);
    EXPECT_FALSE(box.alphaGroup->interactable);
    EXPECT_FALSE(box.alphaGroup->blocksPointer);
    Finish(fade);
    EXPECT_TRUE(box.alphaGroup->interactable);
    EXPECT_TRUE(box.alphaGroup->blocksPointer);
}

TEST_F(TweenKinds, ColourOnImageAndText) {
    CTweenColor image(box, {0, 0.5f, 1, 0.25f}, 0.2f, 0.0f, Easing::Linear, TargetType::Image);
    image.Start();
    Finish(image);
    EXPECT_EQ(box.image->color, (Platform::Color{0, 0.5f, 1, 0.25f}));

    box.text->color = {0, 0, 0, 1};
    // By adds to all four channels: black becomes 0.5 grey, and the alpha stays at 1 because the
    // entry adds 0 to it.
    CTweenColor text(
        "c", TargetType::Text, box,
        {ColorData({0.5f, 0.5f, 0.5f, 0}, TweenData(TweenType::By, Easing::Linear, MakeTime(0.2f)))});
    // Taken before Play, as a colour written to the label has to raise its version.
    const uint64_t version = box.textVersion;
    text.Play();
    Finish(text);
    EXPECT_EQ(box.text->color, (Platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_GT(box.textVersion, version);
}

// Halves round away from zero (-2.5 gives -3), a small negative shows as "0" without a sign, and
// large numbers have neither separators nor an exponent.
TEST_F(TweenKinds, NumbersShowTheNearestWholeNumber) {
    auto shown = [&](float from, float to) {
        // Even with no duration the tween needs its updates: Play alone leaves the label as it
        // was.
        CTweenNumber n("n", TargetType::Text, box, NumberData(from, to, Easing::Linear, MakeTime(0)));
        n.Play();
        Finish(n);
        return box.text->text;
    };
    EXPECT_EQ(shown(9, 0.4f), "0");
    EXPECT_EQ(shown(0, 2.6f), "3");
    EXPECT_EQ(shown(0, -0.4f), "0");
    EXPECT_EQ(shown(0, 1234567), "1234567");
    EXPECT_EQ(shown(0, -2.5f), "-3");

    box.text->text = "unchanged";
    CTweenNumber n("n", TargetType::Text, box, NumberData(0, 100, Easing::Linear, MakeTime(1)));
    n.Play();
    EXPECT_EQ(box.text->text, "unchanged");  // nothing applied before the first update
    n.UpdateTween(0.1f);
    // The 0.1 s of the update before ended the delay and does not count, so this is 0.5 of 1 s and
    // shows 50, not 60.
    n.UpdateTween(0.5f);
    EXPECT_EQ(box.text->text, "50");
}

namespace {
// The factory receives a node without image or label; the error is a part of the message its
// constructor must log.
struct RejectCase {
    const char* name;
    std::function<std::unique_ptr<ITween>(Platform::Node&)> make;
    const char* error;
};
class Rejected : public TweenFixture, public ::testing::WithParamInterface<RejectCase> {};
}  // namespace

TEST_P(Rejected, IsReportedWhenBuiltAndNeverRuns) {
    const RejectCase& c = GetParam();
    Platform::Node& bare = root.CreateChild("bare");
    const Vec2 before = bare.GetRect().AnchoredPosition();
    std::unique_ptr<ITween> tween = c.make(bare);
    // Checked before Play, which ties the report to construction. The log is cleared in SetUp, so
    // no message of an earlier test can match.
    EXPECT_TRUE(HasError(c.error)) << c.name;
    EXPECT_TRUE(HasError("on Canvas/bare")) << c.name;
    tween->Play();
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FALSE(tween->UpdateTween(0.1f));
    EXPECT_EQ(bare.GetRect().AnchoredPosition(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rejected,
    ::testing::Values(
        RejectCase{"move on an alpha group",
                   [](Platform::Node& n) {
                       return std::make_unique<CTweenMove>(n, Vec2{1, 1}, 1.0f, Easing::Linear,
                                                           TargetType::AlphaGroup);
                   },
                   "cannot carry this kind of tween"},
        RejectCase{"number on an image",
                   [](Platform::Node& n) {
                       // With an image present, the kind of tween is the only thing left to object
                       // to.
                       n.image.emplace();
                       return std::make_unique<CTweenNumber>("n", TargetType::Image, n, NumberData());
                   },
                   "cannot carry this kind of tween"},
        RejectCase{"fade on a missing image",
                   [](Platform::Node& n) {
                       return std::make_unique<CTweenFade>(n, 1.0f, 1.0f, TargetType::Image, false);
                   },
                   "the node has no image"},
        RejectCase{"colour on a missing text label",
                   [](Platform::Node& n) {
                       // One default entry, so that the empty list is not what gets reported.
                       return std::make_unique<CTweenColor>("c", TargetType::Text, n,
                                                            std::vector<ColorData>{ColorData()});
                   },
                   "the node has no text label"},
        RejectCase{"no entries",
                   [](Platform::Node& n) {
                       return std::make_unique<CTweenMove>("m", TargetType::Rect, n, std::vector<MoveData>{});
                   },
                   "it has no entries"},
        RejectCase{"no time data",
                   [](Platform::Node& n) {
                       // A null time pointer inside an otherwise usable entry; the message names
                       // the entry by its index, counted from 0.
                       MoveData entry({1, 1}, TweenData(std::shared_ptr<Pavrel::TimeData>()));
                       return std::make_unique<CTweenMove>("m", TargetType::Rect, n,
                                                           std::vector<MoveData>{entry});
                   },
                   "entry 0 has no time data"},
        RejectCase{
            "unknown target type",
            [](Platform::Node& n) {
                return std::make_unique<CTweenMove>(n, Vec2{1, 1}, 1.0f, Easing::Linear, TargetType(9));
            },
            "target type 9 does not exist"}));

// The first update ends the delay, the second reaches 10 and still reports running, the third
// finishes. A finished tween calls back again on every further update, so a callback that must act
// once needs its own guard.
TEST_F(TweenKinds, CallbackRunsOnTheFinishingUpdateAndLaterCalls) {
    int calls = 0;
    CTweenMove move(box, {10, 0}, 0.1f, Easing::Linear, TargetType::Rect);
    move.SetCompleteCallback([&] { ++calls; }).Start();
    EXPECT_TRUE(move.UpdateTween(0.1f));
    EXPECT_TRUE(move.UpdateTween(0.1f));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.UpdateTween(0.1f));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(move.UpdateTween(0.1f));
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenKinds, StopKeepsTheValueAndFastForwardJumpsWithoutCallback) {
    int calls = 0;
    CTweenMove move(box, {10, 0}, 1.0f, Easing::Linear, TargetType::Rect);
    move.SetCompleteCallback([&] { ++calls; });
    move.FastForward();  // idle: nothing happens
    EXPECT_EQ(box.GetRect().AnchoredPosition().x, 0.0f);
    move.Start();
    move.UpdateTween(0.1f);
    move.UpdateTween(0.5f);
    move.Stop();
    EXPECT_NEAR(box.GetRect().AnchoredPosition().x, 5.0f, 1e-4f);
    move.Play();
    // Directly after Play, before an update has ended the delay, the jump to the end already
    // works.
    move.FastForward();
    EXPECT_EQ(box.GetRect().AnchoredPosition().x, 10.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsPlaying());
}

// The running play keeps the loop it started with. If the endless one applied at once, Finish
// would use up its cap and leave the tween playing.
TEST_F(TweenKinds, ALoopSetAfterStartTakesEffectAtTheNextPlay) {
    CTweenMove move(box, {10, 0}, 0.1f, Easing::Linear, TargetType::Rect);
    move.Start().SetLoop(-1, Loop::Restart);
    Finish(move);
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(move.UpdateTween(0.1f));
}

// The callback frees the tween, and with it the callback's own storage, while UpdateTween is still
// on the stack. UpdateTween must therefore touch no member after the call, and raw dangles once
// the second update returns.
TEST_F(TweenKinds, ACallbackMayDestroyItsOwnTween) {
    auto holder = std::make_unique<CTweenMove>(box, Vec2{10, 0}, 0.0f, Easing::Linear, TargetType::Rect);
    holder->SetCompleteCallback([&] { holder.reset(); });
    holder->Start();
    ITween* raw = holder.get();
    raw->UpdateTween(0.1f);
    raw->UpdateTween(0.1f);
    EXPECT_EQ(holder, nullptr);
}

TEST_F(TweenKinds, ADestroyedTargetIsLeftAlone) {
    // A scene of its own, so that its nodes can be destroyed while the fixture's stay alive.
    auto other = std::make_unique<Platform::Scene>("other", 1, false);
    Platform::Node& gone = other->CreateRoot("gone");
    CTweenMove move(gone, {10, 0}, 1.0f, Easing::Linear, TargetType::Rect);
    move.Start();
    move.UpdateTween(0.1f);
    other.reset();
    EXPECT_TRUE(move.UpdateTween(0.1f));  // runs on, touching nothing
    move.Play();                          // nothing left to read a start value from
    EXPECT_FALSE(move.IsPlaying());
}
