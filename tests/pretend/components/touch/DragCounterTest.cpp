/*
 * Drives a counting drag tool through queued pointer events and checks what it sends and where it
 * rests. SetUp loads the scene afresh; a stroke drags the brush over a spot, lets go and waits,
 * and the probe's entries in the shared call list are then compared in order. Counts pile up over
 * the strokes of a test, so its later steps rest on the earlier ones, and clearing the list in
 * between singles out one step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;
using ::testing::ElementsAre;

namespace {

// A brush that must touch two spots (at x = -60 and 100, y = 200) twice each;
// each count plays the spot's 0.2 s tween.
class DragCounter : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("counter");
        Calls().clear();
    }
    void SendFromEar(const std::string& eventId) {
        Comp("ear").Send(Pavrel::Pretend::BaseSenderEv("ear", eventId));
    }
    // One stroke from the brush's home over the spot at `x`, back home after it.
    void Stroke(float x) {
        // The extra 6 units make up for the object's lag along x: aiming at -54 leaves the brush
        // at about -57.5, near the spot at -60.
        DragTo({-200, 0}, {x + 6, 200});
        // 20 frames are a third of a second, more than the 0.2 s tween, so the next stroke can
        // count again.
        RunFrames(20);
    }
};

TEST_F(DragCounter, FourStrokesFillBothSpotsAndTheLaterTweenEndSendsTheCompletion) {
    Stroke(-60);
    Stroke(100);
    Stroke(-60);
    // the left spot is full when its second tween ends, after the release
    EXPECT_THAT(Heard(), ElementsAre("ear.got:brush_up@Global", "ear.got:brush_up@Global",
                                     "ear.got:brush_up@Global", "ear.got:left_full@Global"));
    Calls().clear();
    DragTo({-200, 0}, {106, 200});
    EXPECT_THAT(Heard(), ElementsAre("ear.got:brush_up@Global")) << "the completion waits for the tween";
    RunFrames(20);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:brush_up@Global", "ear.got:right_full@Global",
                                     "ear.got:painted@Global"));
}

TEST_F(DragCounter, HeldOverASpotItCountsOncePerTweenRun) {
    const Vec2 begun = Grab({-200, 0}, {0, 1});
    for (float y = 30; y <= 200; y += 30) MoveTo({-200, y});
    // The grab went straight up, so begun.x is still -200 and this jump ends at x = -54, which
    // brings the brush over the spot for its first count.
    MoveTo({-54 + (begun.x - -200), 200});
    // wiggling over the spot for less than the tween's 0.2 s counts nothing more
    for (int i = 0; i < 5; ++i) MoveTo({-54 + (i % 2 ? 4.0f : -4.0f), 200});
    // The tween runs out here, which lets the next move over the spot be the second count.
    RunFrames(15);
    EXPECT_THAT(Heard(), ElementsAre()) << "one count so far: not full";
    MoveTo({-50, 200});
    Release({-50, 200});
    RunFrames(20);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:brush_up@Global", "ear.got:left_full@Global"));
}

TEST_F(DragCounter, CompletingMidDragFreezesTheToolWhereItIsUntilSentHome) {
    Stroke(-60);
    Stroke(-60);
    Stroke(100);
    Calls().clear();
    Grab({-200, 0}, {1, 0});
    // Going along y = 0 first and then up at x = 106 brings the brush to the right spot without
    // crossing the left one.
    for (float x = -170; x <= 106; x += 30) MoveTo({x, 0});
    for (float y = 30; y <= 200; y += 30) MoveTo({106, y});
    RunFrames(20);  // the right spot's last tween ends: painted
    const Vec2 frozen = PosOf("brush");
    MoveTo({200, 300});
    Release({200, 300});
    RunFrames(20);
    EXPECT_EQ(PosOf("brush"), frozen);
    EXPECT_TRUE(Obj("brush").IsInAction);
    EXPECT_THAT(CallsStarting("ear.got:painted"), ElementsAre("ear.got:painted@Global"));
    EXPECT_THAT(CallsStarting("ear.got:brush_up"), ElementsAre()) << "the frozen drag never ends";
    SendFromEar("home");
    RunFrames(20);
    EXPECT_EQ(PosOf("brush"), (Vec2{-200, 0}));
    EXPECT_FALSE(Obj("brush").IsInAction);
}

TEST_F(DragCounter, AResetEmptiesOnlyItsSpotAndTheToolWorksAgain) {
    for (float x : {-60.0f, 100.0f, -60.0f, 100.0f}) Stroke(x);
    SendFromEar("home");
    RunFrames(20);
    Calls().clear();
    // Both spots are full here, so a stroke over the right one adds nothing; the emptied left one
    // needs its two strokes again before the completion is repeated.
    SendFromEar("clean_left");
    Stroke(100);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:clean_left@Internal", "ear.got:brush_up@Global"))
        << "right stays full";
    Calls().clear();
    Stroke(-60);
    Stroke(-60);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:brush_up@Global", "ear.got:brush_up@Global",
                                     "ear.got:left_full@Global", "ear.got:painted@Global"));
}

TEST_F(DragCounter, ASwitchedOffToolNeitherMovesNorPaints) {
    SendFromEar("brush_off");
    Grab({-200, 0}, {0, 1});
    for (float y = 30; y <= 200; y += 30) MoveTo({-200, y});
    for (float x = -170; x <= 100; x += 30) MoveTo({x, 200});
    EXPECT_EQ(PosOf("brush"), (Vec2{-200, 0}));
    Release({100, 200});
    RunFrames(20);
    Stroke(-60);
    Stroke(100);
    EXPECT_THAT(CallsStarting("ear.got:left_full"), ElementsAre());
    EXPECT_THAT(CallsStarting("ear.got:right_full"), ElementsAre());
}

// The message was logged while SetUp loaded the scene; clearing the calls leaves the log alone.
TEST_F(DragCounter, ASpotThatNeedsNoCountIsAnAuthoringError) {
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "counter: Canvas/Main/bare: m_maxCounter: a spot needs at least one count"));
}

}  // namespace
