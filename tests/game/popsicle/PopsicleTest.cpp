/*
 * Plays the popsicle mould by sending it the events of the panel and the flavour buttons, then
 * reads back its bands, their colours and the height of the fill. Most tests follow the same path:
 * an optional flavour pick, a press that starts or continues a band, frames that make it grow, and
 * the events heard meanwhile. The fill rises from -282 to 250, and from 210 on a release no longer
 * stops it. A pick only takes effect at the next press, so the order of the two matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/popsicle/NibboPopsicle.h"
#include "platform/scene/Node.h"
#include "tests/game/GamePlay.h"

using Pavrel::Game::NibboPopsicle;
using Platform::Color;
using PretendTesting::Calls;

namespace {

// The popsicle mould of popsicle_fill.json: its splash has two particle images,
// its mask is switched off by "ev_fill_done".
class PopsiclePlay : public GameTesting::GamePlay {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        LoadGame("popsicle_fill");
    }
    NibboPopsicle& Popsicle() const { return Comp<NibboPopsicle>("mould"); }
    void Press() const { Send("icepanel", "ev_panel_press"); }
    void Release() const { Send("icepanel", "ev_panel_release"); }
    void Flavor(const std::string& number) const { Send("flavor" + number, "flavor" + number); }
    Platform::Node& Band(size_t i) const { return *Popsicle().Bands().at(i).Get(); }
    // Frames until the top of the fill reaches `top`, at most `limit`.
    int FramesUntil(float top, int limit = 1000) {
        int frames = 0;
        // The limit ends the loop when the fill does not grow; the returned count is then the
        // limit itself, so the test fails on its numbers and does not hang.
        while (Popsicle().FillTop() < top && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

// Takes the colour as bytes and compares it with the float channels. Alpha is not a parameter
// because every band is expected at 250 of 255, white ones too. One byte step is about 0.004, so
// the tolerance of 1e-6 cannot hide a neighbouring value.
void ExpectColor(const Color& actual, int r, int g, int b) {
    EXPECT_NEAR(actual.r, r / 255.0f, 1e-6f);
    EXPECT_NEAR(actual.g, g / 255.0f, 1e-6f);
    EXPECT_NEAR(actual.b, b / 255.0f, 1e-6f);
    EXPECT_NEAR(actual.a, 250 / 255.0f, 1e-6f);
}

TEST_F(PopsiclePlay, HoldingThePanelFillsFromTheBottomAtSeventyUnitsASecond) {
    Flavor("1");
    Press();
    ASSERT_EQ(Popsicle().Bands().size(), 1u);
    Platform::Rect& rt = Band(0).GetRect();
    EXPECT_EQ(Band(0).Name(), "fill");
    EXPECT_EQ(Band(0).Parent(), &NodeAt("Canvas/Main/mould"));
    EXPECT_EQ(rt.AnchoredPosition().y, -282.0f);
    // With the pivot at the bottom edge, a growing height moves only the top, so the band's top is
    // its position plus its height.
    EXPECT_EQ(rt.Pivot().y, 0.0f);
    EXPECT_EQ(rt.SizeDelta().x, 564.0f);
    RunFrames(60);
    EXPECT_NEAR(rt.SizeDelta().y, 70.0f, 0.01f);
    // Sixty frames make one second: -282 + 70 = -212, still far below the lock line at 210, which
    // is why no lock event is heard.
    EXPECT_NEAR(Popsicle().FillTop(), -212.0f, 0.01f);
    EXPECT_EQ(Heard("ev_fill_lock"), 0u);
}

TEST_F(PopsiclePlay, ReleasingBelowTheLockLineStopsTheFill) {
    Press();
    RunFrames(30);
    Release();
    const float top = Popsicle().FillTop();
    RunFrames(30);
    // Compared exactly, since a stopped fill must not move even by a rounding step.
    EXPECT_EQ(Popsicle().FillTop(), top);
    Press();
    RunFrames(1);
    EXPECT_GT(Popsicle().FillTop(), top) << "pressing again with the same colour grows the same band";
    EXPECT_EQ(Popsicle().Bands().size(), 1u);
}

TEST_F(PopsiclePlay, PastTheLockLineTheFillGoesOnAloneAndStopsWhenFull) {
    Press();
    FramesUntil(210.0f);
    EXPECT_TRUE(Popsicle().IsLocked());
    EXPECT_EQ(Heard("ev_fill_lock"), 1u);
    Release();
    // Forgets the lock event from the crossing frame, so that the counts below cover only growth
    // after the release.
    Calls().clear();
    const int frames = FramesUntil(250.0f);
    // 40 units at 70 a second are about 34.3 frames. The tolerance covers whole frames and the
    // small overshoot past 210 from which the count starts.
    EXPECT_NEAR(frames, 40.0f / 70.0f * 60.0f, 1.5f) << "the last 40 units fill by themselves";
    EXPECT_EQ(Heard("ev_fill_done"), 1u);
    EXPECT_EQ(Heard("ev_fill_lock"), size_t(frames))
        << "lock is sent on every frame of growth, the last one too";
    Calls().clear();
    RunFrames(30);
    EXPECT_EQ(Heard("ev_fill_done") + Heard("ev_fill_lock"), 0u) << "growth has stopped";
    EXPECT_FALSE(NodeAt("Canvas/Main/mould").rectMask->enabled) << "the done event switched the mask off";
}

TEST_F(PopsiclePlay, APressAfterTheFillIsDoneGrowsOneFrameAndReportsAgain) {
    Press();
    FramesUntil(250.0f);
    const float top = Popsicle().FillTop();
    Calls().clear();
    Press();
    // Only the first of these three frames grows, by 70 / 60, or about 1.17 units; the other two
    // must add neither height nor events.
    RunFrames(3);
    EXPECT_EQ(Heard("ev_fill_lock"), 1u);
    EXPECT_EQ(Heard("ev_fill_done"), 1u);
    EXPECT_NEAR(Popsicle().FillTop(), top + 70.0f / 60.0f, 1e-3f);
}

TEST_F(PopsiclePlay, EachFlavourChangeStartsANewBandOnTopOfTheLast) {
    Flavor("2");
    Press();
    RunFrames(30);
    Flavor("2");
    Press();
    EXPECT_EQ(Popsicle().Bands().size(), 1u) << "the same flavour keeps its band";
    Flavor("13");
    // Read before the press, because the new band has to start exactly where the old one ended.
    const float top = Popsicle().FillTop();
    EXPECT_EQ(Popsicle().Bands().size(), 1u) << "a pick alone adds nothing";
    Press();
    ASSERT_EQ(Popsicle().Bands().size(), 2u);
    EXPECT_EQ(Band(1).GetRect().AnchoredPosition().y, top);
    EXPECT_EQ(NodeAt("Canvas/Main/mould").Children().back().get(), &Band(1)) << "drawn over the older bands";
    ExpectColor(Band(0).image->color, 4, 103, 188);
    ExpectColor(Band(1).image->color, 255, 96, 172);
}

TEST_F(PopsiclePlay, TheSplashRidesTheTopOfTheFillInTheNewestBandsColour) {
    EXPECT_EQ(NodeAt("Canvas/Main/splash").GetRect().AnchoredPosition().y, -282.0f)
        << "placed at the bottom at start";
    Flavor("9");
    Press();
    RunFrames(20);
    EXPECT_EQ(NodeAt("Canvas/Main/splash").GetRect().AnchoredPosition().y, Popsicle().FillTop());
    // Both particle images are checked, as colouring only the first would leave a mixed splash.
    for (const char* particle : {"Canvas/Main/splash/particle0", "Canvas/Main/splash/particle1"})
        ExpectColor(NodeAt(particle).image->color, 146, 237, 85);
}

TEST_F(PopsiclePlay, TheFirstPressWithoutAPickPoursWhite) {
    Press();
    ASSERT_EQ(Popsicle().Bands().size(), 1u);
    ExpectColor(Band(0).image->color, 255, 255, 255);
}

TEST_F(PopsiclePlay, TheFlavourButtonGroupNeverPicksAColour) {
    // The same event id does pick a colour when "flavor" sends it, as FlavorColors shows, so here
    // the sender alone makes the difference.
    Send("buttonflavor", "flavor4");
    Press();
    ExpectColor(Band(0).image->color, 255, 255, 255);
}

TEST_F(PopsiclePlay, APickOfMinusOneBeforeAnyBandBreaksNothing) {
    // The pick equals the starting value of the last colour, so the press sees no change of
    // flavour and opens no band. The frames that follow then run with an empty band list.
    Send("flavor", "flavor-1");
    Press();
    RunFrames(5);
    ASSERT_EQ(Popsicle().Bands().size(), 0u) << "the last colour starts at -1, so no band is made";
    EXPECT_EQ(Popsicle().FillTop(), -282.0f) << "and nothing grows or breaks";
}

TEST_F(PopsiclePlay, AMaskRecordActsOnEveryMatchNotOnlyTheFirst) {
    // Switched off first, so that finding it on again can only be the work of the event.
    NodeAt("Canvas/Main/mould").rectMask->enabled = false;
    Send("sender", "mask_on");
    EXPECT_TRUE(NodeAt("Canvas/Main/mould").rectMask->enabled);
    EXPECT_TRUE(NodeAt("Canvas/Main/cover").rectMask->enabled);
}

// An event id and the bytes of the band colour it must lead to; alpha is fixed in ExpectColor.
struct FlavorCase {
    std::string eventId;
    int r, g, b;
};

class FlavorColors : public PopsiclePlay, public ::testing::WithParamInterface<FlavorCase> {};

TEST_P(FlavorColors, TheEventIdsNumberChoosesTheBandsColour) {
    // The sender stays the same in every case, so only the text of the id decides the colour.
    Send("flavor", GetParam().eventId);
    Press();
    ASSERT_EQ(Popsicle().Bands().size(), 1u);
    ExpectColor(Band(0).image->color, GetParam().r, GetParam().g, GetParam().b);
}

// The last four ids, from "flavor16" to "myflavor3", all end in white, the colour that a press
// without a pick pours.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlavorColors,
    ::testing::Values(FlavorCase{"flavor1", 255, 236, 16}, FlavorCase{"flavor4", 125, 0, 17},
                      FlavorCase{"flavor7", 43, 23, 9}, FlavorCase{"flavor10", 98, 243, 208},
                      FlavorCase{"flavor12", 238, 207, 111}, FlavorCase{"flavor15", 249, 222, 140},
                      FlavorCase{"flavor16", 255, 255, 255}, FlavorCase{"flavorx", 255, 255, 255},
                      FlavorCase{"flavor", 255, 255, 255}, FlavorCase{"myflavor3", 255, 255, 255}));

}  // namespace
