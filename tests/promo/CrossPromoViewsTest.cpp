// The banner and the pop-up built from a stored feed, on the game's templates.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "tests/promo/PromoFixture.h"

namespace PromoTesting {
namespace {

constexpr const char* kBanner = "EngineRoot/CrossPromo/Banner";
constexpr const char* kPopup = "EngineRoot/CrossPromo/Popup";

// These tests start the game without web access and take entries and pictures from seeded storage,
// so no server is needed.
class Views : public PromoGame {
protected:
    // Storage is prepared before Start, since a run picks up its saved state from there.
    void SetUp() override {
        PromoGame::SetUp();
        MakeContent("http://127.0.0.1:9/unused.json", 3600);
        // the privacy screen of a first start would cover everything
        Testing::AcceptPrivacyPolicy(m_storage.Path());
    }
    Platform::Vec2 SlotAt(int i) const {
        return Persistent(std::string(kBanner) + "/Icon" + std::to_string(i)).GetRect().AnchoredPosition();
    }
    bool SlotShown(int i) const {
        return Persistent(std::string(kBanner) + "/Icon" + std::to_string(i)).ActiveSelf();
    }
};

// Two entries on eight slots of 80 units, m_offset 5: the icons stand evenly
// along the strip (1920 units tall, or 1040 wide), 5 units in from its inner edge.
struct Edge {
    // Value written into the template's m_position, also used as the test's name suffix.
    const char* position;
    // True for the left and right edges, where the icons run along y instead of x.
    bool vertical;
    // the icons' distance from the strip's centre line, towards the screen's middle
    float cross;
    // Icon 0's place along the strip, measured from its centre; icon 1 must stand at the negated
    // value.
    float first;
};
void PrintTo(const Edge& e, std::ostream* out) { *out << e.position; }

class BannerEdge : public Views, public ::testing::WithParamInterface<Edge> {};

// The template is authored as "bottom", so that text is what the patch looks for; the bottom case
// replaces it with itself.
TEST_P(BannerEdge, PlacesTheShownIconsEvenlyAlongTheStrip) {
    const Edge& e = GetParam();
    PatchTemplate("CrossPromo.json", R"("m_position": "bottom")",
                  std::string(R"("m_position": ")") + e.position + "\"");
    SeedStoredFeed(2, 0);
    Start(false);
    RunFrames(2 * 60 + 30);
    EXPECT_TRUE(Persistent(kBanner).ActiveSelf());
    EXPECT_TRUE(SlotShown(0));
    EXPECT_TRUE(SlotShown(1));
    for (int i = 2; i < 8; ++i) EXPECT_FALSE(SlotShown(i)) << i;
    const Platform::Vec2 a = SlotAt(0), b = SlotAt(1);
    // Along and across swap axes with the strip's direction, so one set of checks serves all four
    // edges.
    const float alongA = e.vertical ? a.y : a.x, alongB = e.vertical ? b.y : b.x;
    const float crossA = e.vertical ? a.x : a.y;
    EXPECT_NEAR(alongA, e.first, 0.01f);
    EXPECT_NEAR(alongB, -e.first, 0.01f);
    EXPECT_NEAR(crossA, e.cross, 0.01f);
}

// On 1040 units two icons of 80 leave 880, shared by three gaps of 293.33. The first centre is at
// 40 + 293.33 - 520 = -186.67 and the second at +186.67. On 1920 units the gaps are 586.67 and the
// first centre is at -333.33.
INSTANTIATE_TEST_SUITE_P(Promo, BannerEdge,
                         ::testing::Values(Edge{"top", false, 5, 40 + 880.0f / 3 - 520},
                                           Edge{"bottom", false, -5, 40 + 880.0f / 3 - 520},
                                           Edge{"left", true, -5, 40 + 1760.0f / 3 - 960},
                                           Edge{"right", true, 5, 40 + 1760.0f / 3 - 960}),
                         [](const auto& info) { return std::string(info.param.position); });

// At scale 2 eight icons would need 8 * 160 = 1280 units on a strip of 1040. They are expected at
// scale 0.9 instead, 72 units each, with the gaps worked out from the smaller size.
TEST_F(Views, IconsThatWouldReachPastTheStripShrinkAndAreSpacedAgain) {
    PatchTemplate("CrossPromo.json", R"("m_scaleSize": 1, "m_offset": 5)",
                  R"("m_scaleSize": 2, "m_offset": 5)");
    SeedStoredFeed(8, 0);
    Start(false);
    for (int i = 0; i < 8; ++i) {
        const Platform::Node& icon = Persistent(std::string(kBanner) + "/Icon" + std::to_string(i));
        EXPECT_FLOAT_EQ(icon.GetRect().LocalScale().x, 0.9f) << i;
    }
    // 8 icons of 72 units on 1040: gaps of (1040 - 576) / 9
    const float gap = (1040.0f - 576.0f) / 9;
    // The gap is 464 / 9 = 51.56, so the first centre is at -432.44 and neighbouring centres are
    // 123.56 apart.
    EXPECT_NEAR(SlotAt(0).x, 36 + gap - 520, 0.01f);
    EXPECT_NEAR(SlotAt(7).x - SlotAt(6).x, 72 + gap, 0.01f);
}

TEST_F(Views, ABannerWithoutStoredEntriesStaysHidden) {
    Start(false);
    // Longer than the 150 frames after which the other tests find the banner shown, so a late
    // appearance would be noticed.
    RunFrames(3 * 60);
    EXPECT_FALSE(Persistent(kBanner).ActiveSelf());
}

TEST_F(Views, PressingABannerIconAsksTheGrownUpGateForItsLink) {
    SeedStoredFeed(1, 0);
    Start(false);
    RunFrames(2 * 60 + 30);
    const Platform::Vec3 at = Persistent(std::string(kBanner) + "/Icon0/Holder/Picture").GetRect().Position();
    // Press and release go into separate frames, so that the input sees the button held before it
    // is let go.
    for (auto type : {Platform::RawPointer::Type::Down, Platform::RawPointer::Type::Up}) {
        m_engine->GetInput().PushPointer({type, 0, {at.x, at.y}});
        RunFrames(1);
    }
    // The gate is not in the persistent scene until a link is asked for; the test of a pop-up
    // without a link relies on the same lookup finding nothing.
    EXPECT_NE(m_engine->PersistentScene().Find("GrownUpGate"), nullptr);
}

TEST_F(Views, ThePopupStepsThroughItsEntriesAndWrapsAfterTheLast) {
    SeedStoredFeed(0, 2);
    Start(false);
    Manager().ShowPopup(0, true);
    // Gives the pop-up time to fade in fully, as the alpha check below requires, before it is
    // clicked.
    RunFrames(20);
    Platform::Node& popup = Persistent(kPopup);
    ASSERT_TRUE(popup.ActiveSelf());
    EXPECT_FLOAT_EQ(popup.alphaGroup->alpha, 1.0f);
    // Looks up the button's position on each call instead of keeping it from an earlier showing.
    const auto close = [&] {
        const Platform::Vec3 at = Persistent(std::string(kPopup) + "/Icon/Close").GetRect().Position();
        for (auto type : {Platform::RawPointer::Type::Down, Platform::RawPointer::Type::Up}) {
            m_engine->GetInput().PushPointer({type, 0, {at.x, at.y}});
            RunFrames(1);
        }
    };
    // Sprites are named after their file in storage, which tells the entries apart although their
    // pictures are identical. The lookup also works while the pop-up is hidden.
    const auto shownName = [&] {
        return Persistent(std::string(kPopup) + "/Icon/Holder/Picture").image->sprite->name;
    };
    EXPECT_EQ(shownName(), "crosspromo/p0.png");
    close();
    EXPECT_FALSE(popup.ActiveSelf());
    // Closing moves on at once: the hidden pop-up already holds the next entry for its next
    // showing.
    EXPECT_EQ(shownName(), "crosspromo/p1.png");
    Manager().ShowPopup(0, true);
    RunFrames(20);
    close();
    EXPECT_EQ(shownName(), "crosspromo/p0.png");
}

TEST_F(Views, PressingAPopupIconWithoutALinkOpensNothingAndMovesOn) {
    // Seeding supplies the two picture files; the feed text is then overwritten with one whose
    // first link is empty. The image names must stay p0.png and p1.png to match those files.
    SeedStoredFeed(0, 2);
    std::ofstream(m_storage.Path() / "crosspromo.txt")
        << R"({"banners":[],"popups":[{"img":"https://feed.example/p0.png","url":""},)"
           R"({"img":"https://feed.example/p1.png","url":"https://apps.example/1"}]})";
    Start(false);
    Manager().ShowPopup(0, true);
    RunFrames(20);
    const Platform::Vec3 at = Persistent(std::string(kPopup) + "/Icon/Holder/Picture").GetRect().Position();
    for (auto type : {Platform::RawPointer::Type::Down, Platform::RawPointer::Type::Up}) {
        m_engine->GetInput().PushPointer({type, 0, {at.x, at.y}});
        RunFrames(1);
    }
    EXPECT_EQ(m_engine->PersistentScene().Find("GrownUpGate"), nullptr);
    // A press without a link still closes the pop-up and steps to the next entry, just like the
    // close button.
    EXPECT_FALSE(Persistent(kPopup).ActiveSelf());
    EXPECT_EQ(Persistent(std::string(kPopup) + "/Icon/Holder/Picture").image->sprite->name,
              "crosspromo/p1.png");
}

TEST_F(Views, ThePopupOnlyOpensOnItsScenesUnlessAnyIsAllowed) {
    SeedStoredFeed(0, 1);
    Start(false);
    ChangeScene();  // build index 1: not a pop-up scene
    RunFrames(3 * 60);
    EXPECT_FALSE(Persistent(kPopup).ActiveSelf());
    // The second argument lifts the scene restriction, so the same scene that kept the pop-up
    // closed now shows it.
    Manager().ShowPopup(0, true);
    RunFrames(1);
    EXPECT_TRUE(Persistent(kPopup).ActiveSelf());
}

}  // namespace
}  // namespace PromoTesting
