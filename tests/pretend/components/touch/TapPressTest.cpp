/*
 * Checks items that step through a cycle when tapped and items that time how long they are held.
 * Taps and holds are played as pointer events; results are read from the events the probe heard
 * and, for tap cycles, from the step kept in the object's data. That data has to be saved before a
 * restart for the step or the solved state to come back. Frames count as sixtieths of a second,
 * which the delay and hold tests rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/components/touch/PtdTappable.h"
#include "pretend/save/PtdPersister.h"
#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class TapPress : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("touch");
        Calls().clear();
    }
    // The step is stored as text under "tap_idx0", hence the quoted digits in the tests.
    std::string SavedIndex(std::string_view id) {
        std::string value;
        Obj(id).ObjectData()->TryGetString("tap_idx0", value);
        return value;
    }
    void Hold(Vec2 at, float seconds) {
        Finger(Platform::RawPointer::Type::Down, at);
        // The press itself has run one frame, so 0.6 s gives 1 + 35 = 36 frames before the release
        // is queued.
        RunFrames(int(seconds * 60) - 1);
        Finger(Platform::RawPointer::Type::Up, at);
    }
};

struct CycleCase {
    const char* id;
    float x;
    // the steps sent by four taps, and the index saved after each
    std::vector<std::string> sent;
    std::vector<std::string> saved;
};

class TapCycles : public TapPress, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(TapCycles, EachTapSendsTheNextStepAndSavesIt) {
    const CycleCase& c = GetParam();
    std::vector<std::string> heard, saved;
    for (int i = 0; i < 4; ++i) {
        // Cleared for each tap, so that an event is gathered once, in the order of the taps.
        Calls().clear();
        TapAt({c.x, 400});
        for (const std::string& h : Heard()) heard.push_back(h);
        saved.push_back(SavedIndex(c.id));
    }
    EXPECT_THAT(heard, ElementsAreArray(c.sent));
    EXPECT_THAT(saved, ElementsAreArray(c.saved));
}

// The cycles have three steps and wrap from 2 to 0. The bell counts step 0 as shown at the start,
// so its first tap sends step 1; the fresh item has shown none yet, so its first tap sends step 0.
INSTANTIATE_TEST_SUITE_P(StartIndex, TapCycles,
                         ::testing::Values(CycleCase{"bell",
                                                     -200,
                                                     {"ear.got:bell1@Global", "ear.got:bell2@Global",
                                                      "ear.got:bell0@Global", "ear.got:bell1@Global"},
                                                     {"1", "2", "0", "1"}},
                                           // beyond the cycle: the last step counts as shown
                                           CycleCase{"late",
                                                     -100,
                                                     {"ear.got:late0@Global", "ear.got:late1@Global",
                                                      "ear.got:late2@Global", "ear.got:late0@Global"},
                                                     {"0", "1", "2", "0"}},
                                           CycleCase{"fresh",
                                                     0,
                                                     {"ear.got:fresh0@Global", "ear.got:fresh1@Global",
                                                      "ear.got:fresh2@Global", "ear.got:fresh0@Global"},
                                                     {"0", "1", "2", "0"}}));

TEST_F(TapPress, TapsDuringTheDelayAreIgnoredAndNotCounted) {
    TapAt({100, 400});
    // A tap takes two frames, so 16 + 2 = 18 frames, 0.3 s, lie between two taps. The third tap
    // comes just 0.3 s after the ignored one and still counts, so an ignored tap must not start
    // the delay again.
    RunFrames(16);  // 0.3 s after the first tap
    TapAt({100, 400});
    EXPECT_EQ(SavedIndex("slow"), "0");
    RunFrames(16);  // 0.6 s after it
    TapAt({100, 400});
    EXPECT_THAT(Heard(), ElementsAre("ear.got:slow0@Global", "ear.got:slow1@Global"));
    EXPECT_EQ(SavedIndex("slow"), "1");
}

TEST_F(TapPress, APuzzleIsSolvedTheMomentItsStepIsReachedAndAfterReloading) {
    auto& riddle = Comp<Pavrel::Pretend::PtdTappable>("riddle");
    EXPECT_FALSE(Comp<Pavrel::Pretend::PtdTappable>("bell").HasSolved()) << "not puzzleable";
    TapAt({200, 400});
    EXPECT_FALSE(riddle.HasSolved());
    TapAt({200, 400});
    EXPECT_TRUE(riddle.HasSolved());
    Game().Save();
    Restart("touch");
    // Looked up anew, since the earlier reference belongs to the run that the restart replaced.
    EXPECT_TRUE(Comp<Pavrel::Pretend::PtdTappable>("riddle").HasSolved());
}

TEST_F(TapPress, TheSavedStepIsBackInTheNextRun) {
    TapAt({-200, 400});  // step 1
    Game().Save();
    Restart("touch");
    // Drops the tap of the first run. If the step had not come back, the next tap would send bell1
    // instead of bell2.
    Calls().clear();
    TapAt({-200, 400});
    EXPECT_THAT(Heard(), ElementsAre("ear.got:bell2@Global"));
}

TEST_F(TapPress, ASmallItemIsTouchedThroughItsEnlargedArea) {
    // Measured before the tap, so loading alone must have brought the item to this size.
    EXPECT_EQ(NodeAt("Canvas/Main/tiny").GetRect().Size(), (Vec2{50, 50}));
    TapAt({-180, 120});
    EXPECT_THAT(Heard(), ElementsAre("ear.got:tiny1@Global"));
}

TEST_F(TapPress, AnEmptyCycleIsAnAuthoringErrorAndTheItemDoesNothing) {
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "touch: Canvas/Main/mute: m_tapData: the tap cycle has no steps"));
    TapAt({0, 100});
    EXPECT_TRUE(Heard().empty());
}

struct HoldCase {
    float x;
    const char* id;
    // seconds of each hold, in order
    std::vector<float> holds;
    int longEvents;
};

class Holds : public TapPress, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Holds, SendTheHoldEventsAsTheTimerRuns) {
    const HoldCase& c = GetParam();
    for (float seconds : c.holds) {
        Hold({c.x, 250}, seconds);
        RunFrames(10);
    }
    const std::string id = c.id;
    std::vector<std::string> expected;
    int starts = 0, longs = 0, releases = 0;
    for (const std::string& h : Heard()) {
        // A match adds 1 and anything else 0: the events are counted, and their order is not
        // compared.
        starts += h == "ear.got:start@Global";
        longs += h == "ear.got:long@Global";
        releases += h == "ear.got:release@Global";
    }
    EXPECT_EQ(starts, int(c.holds.size()));
    EXPECT_EQ(releases, int(c.holds.size()));
    EXPECT_EQ(longs, c.longEvents);
}

// One hold of 2.5 s passes 1 s and 2 s, which makes two long events. Added up, 0.6 + 0.6 + 2.0 =
// 3.2 s pass 1, 2 and 3 s, which makes three where the item may repeat.
INSTANTIATE_TEST_SUITE_P(Timers, Holds,
                         ::testing::Values(HoldCase{-200, "held", {2.5f}, 2},
                                           // each hold starts again from 0
                                           HoldCase{-200, "held", {0.6f, 0.6f}, 0},
                                           // added up: passes 1 s once during the second hold, never again
                                           HoldCase{0, "summed", {0.6f, 0.6f, 3.0f}, 1},
                                           HoldCase{200, "summed_again", {0.6f, 0.6f, 2.0f}, 3}));

TEST_F(TapPress, TapsOnAPressableAndPressesOnATappableRaiseNothingElse) {
    TapAt({-200, 250});
    EXPECT_THAT(Heard(), ElementsAre("ear.got:start@Global", "ear.got:release@Global"));
    Calls().clear();
    // This is longer than the 1 s that matters to a pressable, yet a tappable takes it as one
    // plain tap.
    Hold({-200, 400}, 1.5f);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:bell1@Global"));
}

}  // namespace
