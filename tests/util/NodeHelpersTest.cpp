/*
 * Tries the helper functions for images, labels, parenting, pointer listeners, child walks and
 * animators on a tiny scene, without starting an engine. A fixture gives each test a root with one
 * bare child, "pic", and the test adds the image or label it needs. Results are read straight from
 * the node's fields or, for a missing part, from the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tests/common/TestEngine.h"
#include "util/AnimatorExtensions.h"
#include "util/EventTriggerExt.h"
#include "util/ImageExtensions.h"
#include "util/NodeExt.h"
#include "util/TextExt.h"

using namespace Pavrel;
using Platform::Vec2;

namespace {
class NodeHelpers : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines from earlier tests would otherwise satisfy
    // Contains.
    void SetUp() override { Platform::Log::Clear(); }
    // Declared first because root and pic are references to nodes made by this scene, and members
    // are built in order of declaration.
    Platform::Scene scene{"s", 0, false};
    Platform::Node& root = scene.CreateRoot("root");
    Platform::Node& pic = root.CreateChild("pic");
};
}  // namespace

TEST_F(NodeHelpers, ImageDataRoundTripsThroughTheImage) {
    pic.image.emplace();
    // Four bytes for each of the 300 x 150 pixels.
    auto sprite = Platform::Resources::MakeSprite("cake/top", 300, 150, std::vector<uint8_t>(300 * 150 * 4));
    // The sprite passed in decides the name, not the one in the data, and the width of 40.004
    // reads back as a round 40.
    ImageExtensions::SetImageData(pic, sprite, ImageData("ignored", {5, 6}, {40.004f, 20}, 90.0f));
    const ImageData read = ImageExtensions::ImageData(pic);
    EXPECT_EQ(read.m_spriteName, "cake/top");
    EXPECT_EQ(read.m_pos, (Vec2{5, 6}));
    EXPECT_EQ(read.m_size, (Vec2{40, 20}));
    EXPECT_EQ(read.m_rotation, 90.0f);

    // The longer side is brought to 100, a third of 300, so the height becomes 50; the 40 x 20 set
    // before plays no part.
    ImageExtensions::SetMaxSize(pic, 100);  // natural 300x150, then fitted
    EXPECT_EQ(pic.GetRect().Size(), (Vec2{100, 50}));
}

TEST_F(NodeHelpers, ColourHelpersKeepTheOtherChannels) {
    pic.image.emplace();
    // Two channels only: blue and alpha have to keep their values.
    const float rg[] = {0.1f, 0.2f};
    ImageExtensions::SetColor(*pic.image, rg);
    ImageExtensions::SetAlpha(*pic.image, 0.5f);
    EXPECT_EQ(pic.image->color, (Platform::Color{0.1f, 0.2f, 1, 0.5f}));
    EXPECT_EQ(ImageExtensions::SpriteName(*pic.image), "");

    pic.text.emplace();
    // The version goes up when the label changes, so comparing it before and after a call shows
    // whether a redraw was asked for.
    const uint64_t version = pic.textVersion;
    TextExt::SetAlpha(pic, 0.25f);
    EXPECT_FLOAT_EQ(TextExt::Alpha(pic), 0.25f);
    EXPECT_GT(pic.textVersion, version);  // a changed label is drawn anew
    TextExt::SetText(pic, "12");
    const uint64_t after = pic.textVersion;
    // The same text again must leave the version alone.
    TextExt::SetText(pic, "12");
    EXPECT_EQ(pic.textVersion, after);
    EXPECT_EQ(pic.text->text, "12");

    // Read from the label rather than assumed, since this test never sets it; the alpha of 0.25
    // comes from the call further up.
    const float blue = pic.text->color.b;
    TextExt::SetColor(pic, rg);
    EXPECT_EQ(pic.text->color, (Platform::Color{0.1f, 0.2f, blue, 0.25f}));
    const uint64_t tinted = pic.textVersion;
    EXPECT_GT(tinted, after);
    TextExt::SetColor(pic, rg);  // the same channels again: nothing to redraw
    EXPECT_EQ(pic.textVersion, tinted);
}

// The fixture's pic has neither image nor label, so each helper has to log the node's path and
// return without touching the absent part.
TEST_F(NodeHelpers, MissingPartsAreErrorLines) {
    ImageExtensions::SetMaxSize(pic, 10);
    TextExt::SetText(pic, "x");
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Error, "node root/pic has no image"));
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Error, "node root/pic has no text label"));
}

TEST_F(NodeHelpers, ImageSetParentKeepsTheWorldPlacement) {
    Platform::Node& other = root.CreateChild("other");
    other.GetRect().SetAnchoredPosition({100, 0});
    pic.GetRect().SetAnchoredPosition({30, 40});
    ImageExtensions::SetParent(pic, &other);
    EXPECT_EQ(pic.Parent(), &other);
    // In world terms pic stays at x 30; seen from a parent at 100 that is 30 - 100 = -70.
    EXPECT_EQ(pic.GetRect().AnchoredPosition(), (Vec2{-70, 40}));
    ImageExtensions::SetPos(pic, {1, 2});
    // Counts from the new parent, not from the world.
    EXPECT_EQ(pic.GetRect().AnchoredPosition(), (Vec2{1, 2}));
}

TEST_F(NodeHelpers, ASecondSubscriptionOfOneCallbackMovesItToTheEnd) {
    Platform::PointerRelay relay;
    std::string calls;
    // Only the addresses of these two matter: they identify the subscribers, so their equal values
    // do no harm.
    const char a = 0, b = 0;
    EventTriggerExt::AddEventTriggerListener(relay, Platform::PointerKind::Click, &a,
                                             [&](auto, auto&) { calls += "a"; });
    EventTriggerExt::AddEventTriggerListener(relay, Platform::PointerKind::Click, &b,
                                             [&](auto, auto&) { calls += "b"; });
    // The same key as the first call: the old callback is dropped and this one queues behind b,
    // hence "bA".
    EventTriggerExt::AddEventTriggerListener(relay, Platform::PointerKind::Click, &a,
                                             [&](auto, auto&) { calls += "A"; });
    relay.Dispatch(Platform::PointerKind::Click, {});
    EXPECT_EQ(calls, "bA");
    EXPECT_FALSE(relay.ListensFor(Platform::PointerKind::Down));
}

TEST_F(NodeHelpers, IterateChildrenVisitsPreOrderAndDescendsOnRequest) {
    Platform::Node& a = root.CreateChild("a");
    a.CreateChild("a1").CreateChild("a11");
    root.CreateChild("b").CreateChild("b1");
    std::vector<std::string> seen;
    NodeExt::IterateChildren(root, [&](Platform::Node& n) {
        seen.push_back(n.Name());
        // The return value decides whether to go down into the node, so b is visited but b1 is
        // not.
        return n.Name() != "b";
    });
    // Pic comes first because the fixture created it before the test added a and b.
    EXPECT_EQ(seen, (std::vector<std::string>{"pic", "a", "a1", "a11", "b"}));
}

TEST_F(NodeHelpers, AnimatorQueries) {
    Platform::Animator anim;
    anim.params.push_back({"open", Platform::AnimatorParamType::Bool, 0});
    anim.states.push_back({"idle", "rest", 0.5f, false});
    EXPECT_TRUE(AnimatorExtensions::HasParameterOfType(anim, "open", Platform::AnimatorParamType::Bool));
    // Parameter names are compared with letter case, and the type has to match as well.
    EXPECT_FALSE(AnimatorExtensions::HasParameterOfType(anim, "Open", Platform::AnimatorParamType::Bool));
    EXPECT_FALSE(AnimatorExtensions::HasParameterOfType(anim, "open", Platform::AnimatorParamType::Trigger));
    EXPECT_TRUE(AnimatorExtensions::IsPlayingTag(anim, "rest"));
    EXPECT_FALSE(AnimatorExtensions::HasFinishedPlayingAnim(anim, "rest"));
    // 0.6 s carries the state past its 0.5 s.
    anim.Tick(0.6f);
    EXPECT_TRUE(AnimatorExtensions::HasFinishedPlayingAnim(anim, "rest"));
    // A tag that is not playing does not count as finished.
    EXPECT_FALSE(AnimatorExtensions::HasFinishedPlayingAnim(anim, "other"));
}
