/*
 * Sends events to components that play tweens, stamp copies, swap sprites or set texts, and checks
 * the look of the target nodes and the events sent back. Sending acts at once, so results that
 * need no time are checked right after it, while tweens need frames to run first. The probe's call
 * list is shared and is not cleared within a test, so its counts cover the whole test. The resize
 * tests work on nodes they create themselves under the loaded scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "pretend/components/visuals/PtdRenderer.h"
#include "pretend/components/visuals/PtdResourceLoadable.h"
#include "pretend/components/visuals/PtdSpritesLoadable.h"
#include "pretend/components/visuals/ResizeableImage.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using Platform::Vec2;
using PretendTesting::Calls;

namespace {

// Components that change how objects look (VisualScene.json). "sender" broadcasts
// the events; "ear" notes every event it hears as "ear.got:<id>@<scope>".
class VisualPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("VisualScene");
        Calls().clear();
    }

    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
    }
    // How often "ear" has heard the event.
    static size_t Heard(const std::string& eventId) {
        // The closing "@" keeps a count of "glow" from including "glowed"; the scope after it may
        // be anything.
        return CallsStarting("ear.got:" + eventId + "@").size();
    }
    bool Playing(std::string_view id, std::string_view tween) const {
        return Obj(id).Tweener().IsTweenPlaying(tween);
    }
    Platform::Image& ImageOf(std::string_view path) const { return *NodeAt(path).image; }
    static std::string SpriteName(const Platform::Image& image) {
        return image.sprite ? image.sprite->name : "";
    }
};

TEST_F(VisualPlay, APlayedTweenSendsItsDoneEventOnceWhenItCompletes) {
    Send("glow");
    EXPECT_TRUE(Playing("glow", "tw_a"));
    // tw_a still runs after 20 frames and is over by 40, so it lasts between a third and two
    // thirds of a second.
    RunFrames(20);
    EXPECT_EQ(Heard("glowed"), 0u);
    RunFrames(20);
    EXPECT_FALSE(Playing("glow", "tw_a"));
    EXPECT_EQ(Heard("glowed"), 1u);
}

TEST_F(VisualPlay, ARequestForATweenAlreadyPlayingAddsNothing) {
    Send("glow");
    RunFrames(10);
    Send("glow");
    // Long enough for a second run to end as well, had the second request started one.
    RunFrames(40);
    EXPECT_EQ(Heard("glowed"), 1u) << "the second request sent no done event of its own";
}

TEST_F(VisualPlay, EveryStopEntrySendsTheDoneEventAtOnce) {
    Send("glow");
    // No frame runs after this, so both done events have to come from within the send itself.
    Send("stop");
    EXPECT_EQ(Heard("stopped"), 2u) << "two stop entries, the empty id skipped";
    EXPECT_FALSE(Playing("glow", "tw_a"));
    EXPECT_EQ(Heard("glowed"), 0u);
}

TEST_F(VisualPlay, TweensOfOneRequestPlayAsOneGroupWithOneDoneEvent) {
    Send("both");
    EXPECT_TRUE(Playing("glow", "tw_a"));
    EXPECT_TRUE(Playing("glow", "tw_b"));
    RunFrames(20);
    EXPECT_FALSE(Playing("glow", "tw_b"));
    EXPECT_EQ(Heard("both_done"), 0u) << "tw_a still plays";
    RunFrames(20);
    EXPECT_EQ(Heard("both_done"), 1u);
}

TEST_F(VisualPlay, ASwitchedOffVisualIgnoresItsEvents) {
    Send("glow");
    EXPECT_FALSE(Playing("dim", "tw_dim"));
    RunFrames(20);
    EXPECT_EQ(Heard("dimmed"), 0u);
}

TEST_F(VisualPlay, TapsStampCopiesWhereTheChildTapsAndAFlushFreesThemForReuse) {
    Platform::Node& marks = NodeAt("Canvas/Main/stamp/marks");
    auto& renderer = Comp<PtdRenderer>("stamp");
    // The first tap moves the star under the marks, which is why its path is a different one at
    // the end.
    EXPECT_FALSE(NodeAt("Canvas/Main/stamp/star").ActiveSelf()) << "the template is hidden at start";
    const auto tap = [&](int i) { Tap({100.0f + 30.0f * float(i), 700}); };

    tap(0);
    ASSERT_EQ(marks.ChildCount(), 1u);
    EXPECT_EQ(marks.Child(0)->Name(), "star") << "the template is the first stamp";
    EXPECT_EQ(marks.Child(0)->GetRect().Position().XY(), (Vec2{100, 700}));
    EXPECT_EQ(marks.Child(0)->GetRect().LocalScale().x, 1.0f);
    EXPECT_TRUE(marks.Child(0)->ActiveSelf());
    EXPECT_EQ(Heard("stamped"), 1u);

    for (int i = 1; i < 10; ++i) tap(i);
    ASSERT_EQ(marks.ChildCount(), 10u);
    EXPECT_EQ(marks.Child(9)->Name(), "renderer");
    EXPECT_EQ(marks.Child(9)->GetRect().Position().XY(), (Vec2{370, 700}));
    EXPECT_EQ(Heard("stamped"), 10u);

    // The wipe hides the ten stamps and moves them from the shown list to the free one, but leaves
    // their nodes under the marks.
    Send("wipe");
    for (const auto& child : marks.Children()) EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(renderer.FreeStamps().size(), 10u);
    EXPECT_TRUE(renderer.ShownStamps().empty());

    // As many taps as there are free stamps: all ten are used again, and an eleventh child would
    // mean that one was not.
    for (int i = 0; i < 10; ++i) tap(i);
    EXPECT_EQ(marks.ChildCount(), 10u) << "no new stamp is made";
    for (const auto& child : marks.Children()) EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(renderer.ShownStamps().front().Get(), &NodeAt("Canvas/Main/stamp/marks/star"))
        << "the most recently hidden stamp (the first one shown) is used first";
}

struct SpriteCase {
    const char* eventId;
    const char* sprite;  // shown afterwards
    // Place and size of the target afterwards; a case without a matching sprite expects the values
    // the scene gave it.
    Vec2 pos;
    Vec2 size;
};
class VisualSprites : public VisualPlay, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(VisualSprites, TheTailOfTheEventIdPicksTheFirstSpriteWhoseNameEndsWithIt) {
    const SpriteCase& c = GetParam();
    Send(c.eventId);
    Platform::Node& target = NodeAt("Canvas/Main/sprite");
    EXPECT_EQ(SpriteName(*target.image), c.sprite);
    EXPECT_EQ(target.GetRect().AnchoredPosition(), c.pos);
    EXPECT_EQ(target.GetRect().Size(), c.size);
}

// The tail is all that follows "sprite_": "topping_star" does not fit "ui/star", which a cut at
// the last underscore would have picked. No name ends with "moon" or "ui/circle_", so picture,
// place and size stay as they were. Only the first case moves the target. The cases are named by
// their index, since a test name may not contain characters such as "/".
INSTANTIATE_TEST_SUITE_P(
    Tails, VisualSprites,
    ::testing::Values(
        SpriteCase{"sprite_star", "ui/star", {10, 20}, {64, 64}},  // "cake/topping_star" comes later
        SpriteCase{"sprite_circle", "ui/circle", {-150, -200}, {64, 64}},
        SpriteCase{"sprite_topping_star", "cake/topping_star", {-150, -200}, {60, 60}},
        SpriteCase{"sprite_moon", "ui/white", {-150, -200}, {40, 40}},
        SpriteCase{"sprite_ui/circle_", "ui/white", {-150, -200}, {40, 40}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(VisualPlay, AResourceIsFoundByFolderPrefixAndTail) {
    Platform::Image& pic = ImageOf("Canvas/Main/res/pic");
    // The folder goes in front of the event id: "cake/" and "topping_cherry" make the sprite's
    // name.
    Send("topping_cherry");
    EXPECT_EQ(SpriteName(pic), "cake/topping_cherry");
    EXPECT_EQ(NodeAt("Canvas/Main/res/pic").GetRect().Size(), (Vec2{40, 40})) << "no native size asked";

    Send("topping_moon");
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "sprite \"cake/topping_moon\" not found"));
    EXPECT_EQ(SpriteName(pic), "cake/topping_cherry") << "a missing sprite leaves the picture as it was";

    // Unlike the events before it, this one changes the size along with the picture, from 40 x 40
    // to 32 x 32.
    Send("pick");
    EXPECT_EQ(SpriteName(pic), "ui/ring");
    EXPECT_EQ(NodeAt("Canvas/Main/res/pic").GetRect().Size(), (Vec2{32, 32}));
}

TEST_F(VisualPlay, ATextEventShowsItsTextAndSendsTheShowEvent) {
    Send("say");
    EXPECT_EQ(NodeAt("Canvas/Main/label").text->text, "hello");
    EXPECT_EQ(Heard("shown"), 1u);
}

struct ResizeCase {
    Vec2 reference;
    Vec2 target;
};
class VisualResize : public VisualPlay, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(VisualResize, ATouchAreaIsAtLeastFiftyUnitsPerSide) {
    Platform::Node& main = NodeAt("Canvas/Main");
    Platform::Node& reference = main.CreateChild("reference");
    Platform::Node& target = main.CreateChild("target");
    reference.GetRect().SetSizeDelta(GetParam().reference);
    // The target takes the reference's size with each side raised to 50 on its own, so 90 x 20
    // becomes 90 x 50 and the proportions are not kept.
    ResizeableImage{&reference, &target}.Resize();
    EXPECT_EQ(target.GetRect().Size(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VisualResize,
                         ::testing::Values(ResizeCase{{30, 80}, {50, 80}}, ResizeCase{{60, 70}, {60, 70}},
                                           ResizeCase{{10, 10}, {50, 50}}, ResizeCase{{90, 20}, {90, 50}}));

TEST_F(VisualPlay, AResizeWithAnImageMissingChangesNothing) {
    Platform::Node& target = NodeAt("Canvas/Main").CreateChild("target");
    target.GetRect().SetSizeDelta({20, 20});
    // With no reference the target keeps its 20 x 20; not even the minimum of 50 is applied.
    ResizeableImage{nullptr, &target}.Resize();
    EXPECT_EQ(target.GetRect().Size(), (Vec2{20, 20}));
}

}  // namespace
