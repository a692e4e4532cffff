/*
 * Exercises pools of cloned images and a pool of ready-made items, using events, taps and drags.
 * Events go out through the "ear" object under a chosen sender id, which selects the record that
 * answers. Results are read from the names, parents, sizes and active state of the nodes, and from
 * the events that the ear noted. In an image pool the copy with the highest number is used first
 * and the template itself last, which the expected names rely on throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;
using ::testing::ElementsAre;

namespace {

class Clones : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("clone");
        Calls().clear();
    }
    // An event of the ear's object under another sender id.
    void Send(const std::string& sender, const std::string& eventId) {
        Comp("ear").Send(Pavrel::Pretend::BaseSenderEv(sender, eventId));
    }
    // The names of the active children of a node, in child order.
    std::vector<std::string> Shown(std::string_view path) {
        std::vector<std::string> names;
        for (const auto& child : NodeAt(path).Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    // The names of the items now handed out. The pool keeps them in its object data, which is how
    // they survive a saved game.
    std::vector<std::string> PoolPairs() { return Obj("pool").ObjectData()->GetStrings("pool_release0"); }
    static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }
};

TEST_F(Clones, APoolOfThreeShowsTheLastCopyFirstAndTheTemplateLastThenNothing) {
    // Four requests to a pool of three: the last one shows nothing and announces nothing.
    for (int i = 0; i < 4; ++i) Send("ear", "topping_cherry");
    EXPECT_THAT(Shown("Canvas/Main/tray"), ElementsAre("topping2", "topping1", "topping"))
        << "each on top of the last";
    EXPECT_THAT(CallsStarting("ear.got:cloned"),
                ElementsAre("ear.got:cloned@Global", "ear.got:cloned@Global", "ear.got:cloned@Global"));
    EXPECT_EQ(NodeAt("Canvas/Main/tray").Children().back()->Name(), "topping")
        << "the latest is drawn on top";
    // Takes back the latest image, which is the template itself. It is only hidden, so the pool
    // can use it again.
    Send("ear", "undone_by_one");  // matches only the prefix record
    EXPECT_THAT(Shown("Canvas/Main/tray"), ElementsAre("topping2", "topping1"));
    Calls().clear();
    Send("ear", "undo");  // matches both undo records
    EXPECT_THAT(Shown("Canvas/Main/tray"), ElementsAre());
    EXPECT_THAT(CallsStarting("ear.got:undone@"),
                ElementsAre("ear.got:undone@Global", "ear.got:undone@Global"));
}

struct SizeCase {
    const char* sender;
    const char* sprite;
    Vec2 size;
};

class SizeRules : public Clones, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeRules, TheShownCopyTakesTheRecordsSize) {
    Send(GetParam().sender, GetParam().sprite);
    // The first request to a fresh pool shows topping2, so this is the copy to measure.
    const Platform::Node& copy = NodeAt("Canvas/Main/tray/topping2");
    ASSERT_TRUE(copy.ActiveSelf());
    ASSERT_NE(copy.image->sprite, nullptr);
    ExpectNear(copy.GetRect().Size(), GetParam().size, 0.01f);
}

// The longer side decides the fit and the ratio of the sides is kept. Half of 220 x 140 is 110 x
// 70, and 100 / 110 brings that to 100 x 63.636. For 70 x 230 the height decides: 100 / 230 gives
// 30.435 x 100.
INSTANTIATE_TEST_SUITE_P(
    RatioAndMaximum, SizeRules,
    ::testing::Values(
        SizeCase{"half100", "topping_sprinkles", {100, 63.636f}},  // 220 x 140 halved, then fitted
        SizeCase{"half200", "topping_sprinkles", {110, 70}},       // halved, already below 200
        SizeCase{"fit100", "topping_candle", {30.435f, 100}},      // 70 x 230 enlarged to fit
        SizeCase{"ear", "topping_choco", {50, 50}}));              // neither: the template's size

TEST_F(Clones, AnUnknownSpriteNameShowsACopyWithoutSprite) {
    Send("ear", "topping_none");
    EXPECT_TRUE(NodeAt("Canvas/Main/tray/topping2").ActiveSelf());
    EXPECT_EQ(NodeAt("Canvas/Main/tray/topping2").image->sprite, nullptr);
}

TEST_F(Clones, TapsPlaceTheSelectedSpriteWhereTappedUntilThePoolIsOut) {
    TapAt({-130, -140});
    EXPECT_THAT(Shown("Canvas/Main/spot_a"), ElementsAre()) << "nothing selected yet";
    Send("ear", "topping_cherry");
    TapAt({-130, -140});
    ASSERT_THAT(Shown("Canvas/Main/spot_a"), ElementsAre("piece1"));
    const Platform::Rect& placed = NodeAt("Canvas/Main/spot_a/piece1").GetRect();
    ExpectNear(placed.AnchoredPosition(), {20, 10});
    ExpectNear(placed.Size(), {44, 60}, 0.01f);
    const Platform::Vec3 effect = NodeAt("Canvas/Main/sparks/zone").GetRect().Position();
    // the effect plays on the copy
    ExpectNear({effect.x, effect.y}, {placed.Position().x, placed.Position().y});
    // Uses the second and last piece of the pool, which is the template, and that is what triggers
    // "all_placed".
    TapAt({150, -150});
    EXPECT_THAT(CallsStarting("ear.got:all_placed"), ElementsAre("ear.got:all_placed@Global"));
    TapAt({140, -160});
    EXPECT_THAT(Shown("Canvas/Main/spot_b"), ElementsAre("piece")) << "the pool is out";
    // Frees the piece placed last, so the same tap that had no effect before now finds one to
    // place.
    Send("ear", "take_back");
    TapAt({140, -160});
    EXPECT_THAT(Shown("Canvas/Main/spot_b"), ElementsAre("piece"));
    // Positions are relative to the spot: the tap at (140, -160) becomes (-10, -10), which puts
    // the spot's centre at (150, -150).
    EXPECT_EQ(NodeAt("Canvas/Main/spot_b/piece").GetRect().AnchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(Clones, AutomaticPlacementTakesTheTargetsInTurnAtWholeOffsetsInsideThem) {
    for (int i = 0; i < 7; ++i) Send("chef", "topping_star");
    // Half the width and height of each target. The offsets are whole and strictly inside, so the
    // third target, with a half width of 1, leaves 0 as the only possible x.
    const Vec2 half[] = {{30, 20}, {40.5f, 10.5f}, {1, 50}};
    // order[i] is the target that holds copy i. The first target is not fixed, only the turn: if
    // bit6 went to target 2, bit5 must be in target 0 and bit4 in target 1.
    std::vector<int> order;
    for (int i = 0; i < 7; ++i) {
        const std::string name = i == 0 ? "bit" : "bit" + std::to_string(i);
        for (int t = 0; t < 3; ++t) {
            // A placed copy becomes a child of its target, so the search under each target tells
            // where it went.
            const Platform::Node* bit = NodeAt("Canvas/Main/auto_" + std::to_string(t)).Find(name);
            if (!bit) continue;
            order.push_back(t);
            const Vec2 p = bit->GetRect().AnchoredPosition();
            EXPECT_EQ(p.x, std::round(p.x));
            EXPECT_EQ(p.y, std::round(p.y));
            EXPECT_LT(std::fabs(p.x), half[t].x);
            EXPECT_LT(std::fabs(p.y), half[t].y);
        }
    }
    ASSERT_EQ(order.size(), 7u);
    // the last copy goes first: order[0] is bit6's target, so read it backwards
    for (size_t i = 6; i > 0; --i) EXPECT_EQ(order[i - 1], (order[i] + 1) % 3) << i;
}

TEST_F(Clones, AStackGrowsUpwardsAndATapGlidesTheRestDown) {
    Send("ear", "topping_choco");   // 100 high
    Send("ear", "topping_flower");  // 130 high
    // Thirteen frames are just over the 0.2 s of a glide, so the stack has come to rest.
    RunFrames(13);
    ExpectNear(NodeAt("Canvas/Main/stacker/box/cream2").GetRect().AnchoredPosition(), {0, 0});
    ExpectNear(NodeAt("Canvas/Main/stacker/box/cream1").GetRect().AnchoredPosition(), {0, 90});
    // Hits the lowest image of the stack, so the one above it has to come down from 90 to 0.
    // Halfway through the glide it is at 45.
    TapAt({-150, 100});
    EXPECT_FALSE(NodeAt("Canvas/Main/stacker/box/cream2").ActiveSelf());
    RunFrames(5);  // with the tap's frame, 0.1 s of the 0.2 s glide
    ExpectNear(NodeAt("Canvas/Main/stacker/box/cream1").GetRect().AnchoredPosition(), {0, 45}, 1.0f);
    RunFrames(8);
    ExpectNear(NodeAt("Canvas/Main/stacker/box/cream1").GetRect().AnchoredPosition(), {0, 0});
}

TEST_F(Clones, APoolHandsOutItsItemsInOrderAndTakesADestroyedOneBack) {
    EXPECT_FALSE(NodeAt("Canvas/Main/cup_a").ActiveSelf());
    // Three requests to a pool of two items: the third gets "run_out" instead of an item. The ear
    // also hears its own internal event each time.
    Send("ear", "more");
    Send("ear", "more");
    Send("ear", "more");
    EXPECT_THAT(CallsStarting("ear.got:"),
                ElementsAre("ear.got:more@Internal", "ear.got:out_a@Global", "ear.got:more@Internal",
                            "ear.got:out_b@Global", "ear.got:more@Internal", "ear.got:run_out@Global"));
    EXPECT_THAT(PoolPairs(), ElementsAre("cup_a", "cup_b"));
    DragTo({-200, 400}, {150, 400});
    RunFrames(25);
    EXPECT_FALSE(NodeAt("Canvas/Main/cup_a").ActiveSelf()) << "home and hidden again";
    EXPECT_EQ(Obj("cup_a").RootTransform().AnchoredPosition(), (Vec2{-200, 400}));
    // The item's node is not deleted. It is back under its old parent and at its old place, ready
    // to be handed out again.
    EXPECT_EQ(Obj("cup_a").GetNode().Parent(), &NodeAt("Canvas/Main"));
    EXPECT_THAT(PoolPairs(), ElementsAre("cup_b"));
    EXPECT_THAT(CallsStarting("ear.got:back"), ElementsAre("ear.got:back@Global"));
    Calls().clear();
    // cup_a is free again while cup_b is still out, so the pool gives cup_a once more.
    Send("ear", "more");
    EXPECT_THAT(CallsStarting("ear.got:out"), ElementsAre("ear.got:out_a@Global"));
}

TEST_F(Clones, ItemsOutWhenTheSceneWasLeftAreOutAgainAndUnknownOnesAreIgnored) {
    Send("ear", "more");
    // No item in the scene has this name. The entry stands for a saved list that no longer matches
    // the scene.
    Obj("pool").ObjectData()->AddPairWithValue("pool_release0", "ghost");
    // The list has to be stored before the restart, as the new run takes it from the saved game.
    Game().Save();
    Restart("clone");
    EXPECT_TRUE(NodeAt("Canvas/Main/cup_a").ActiveSelf());
    EXPECT_FALSE(NodeAt("Canvas/Main/cup_b").ActiveSelf());
    Calls().clear();
    // cup_a was restored as handed out, so the next free item is cup_b.
    Send("ear", "more");
    EXPECT_THAT(CallsStarting("ear.got:out"), ElementsAre("ear.got:out_b@Global"));
}

TEST_F(Clones, PoolSizesOutOfBoundsAndMissingTemplatesAreRefused) {
    // These lines are logged while the scene loads. They can still be read here because SetUp
    // clears the noted calls but not the log.
    EXPECT_TRUE(
        HasExactLine(Platform::LogLevel::Error,
                     "clone: Canvas/Main/greedy: m_maxCount: a pool of 5000 images is refused (1 to 4096)"));
    EXPECT_TRUE(
        HasExactLine(Platform::LogLevel::Error,
                     "clone: Canvas/Main/empty: m_maxCount: a pool of 0 images is refused (1 to 4096)"));
    // The one child is the template, so the refusal came before any copy was made.
    EXPECT_EQ(NodeAt("Canvas/Main/greedy").ChildCount(), 1u) << "nothing was made";
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "clone: Canvas/Main/nocream: m_creamRef: no template image to clone"));
}

}  // namespace
