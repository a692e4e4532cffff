#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pretend/components/navigation/PtdNavigatorScene.h"
#include "tests/game/GamePlay.h"

using Pavrel::Pretend::PtdNavigatorScene;
using Platform::LogLevel;
using PretendTesting::Calls;

namespace {

// cake_steps.json: "sequence" steps through cake_a, cake_b, cake_c on "next" and
// starts again on "again"; "picker" points its navigator at the picked cake.
class CakeSteps : public GameTesting::GamePlay {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        LoadGame("cake_steps");
    }
    std::string Target(std::string_view object, size_t record = 0) const {
        return Comp<PtdNavigatorScene>(object).m_navSceneEvs.at(record).m_sceneId;
    }
    // The scene chosen and the step event heard for one "next".
    std::string Step() {
        Calls().clear();
        Send("sender", "next");
        const std::vector<std::string> heard = CallsStarting("ear.got:step_");
        return Target("sequence") + (heard.size() == 1 ? "/" + heard[0].substr(13, 1) : "/?");
    }
};

TEST_F(CakeSteps, TheSequenceWalksItsScenesAndWrapsAround) {
    std::vector<std::string> steps;
    for (int i = 0; i < 4; ++i) steps.push_back(Step());
    EXPECT_EQ(steps, (std::vector<std::string>{"cake_a/a", "cake_b/b", "cake_c/c", "cake_a/a"}));
    EXPECT_EQ(Target("sequence", 1), "second") << "only the first record is pointed";
}

TEST_F(CakeSteps, TheResetEventStartsTheSequenceAgain) {
    EXPECT_EQ(Step(), "cake_a/a");
    EXPECT_EQ(Step(), "cake_b/b");
    Send("sender", "again");
    EXPECT_EQ(Step(), "cake_a/a");
}

TEST_F(CakeSteps, TheStepLastsTheRunButNotARestartOfTheApp) {
    EXPECT_EQ(Step(), "cake_a/a");
    LoadGame("cake_steps");  // another scene visit in the same run
    EXPECT_EQ(Step(), "cake_b/b");
    RestartGame("cake_steps");
    Calls().clear();
    EXPECT_TRUE(HasExactLine(LogLevel::Info, "frilette data doesnt exist, create new"))
        << "written at every start";
    EXPECT_EQ(Step(), "cake_a/a");
}

TEST_F(CakeSteps, ThePickedCakeChoosesTheNextSceneFirstMatchFirst) {
    Send("sender", "pick_heart");
    EXPECT_EQ(Target("picker"), "cake_heart");
    Send("sender", "pick_square");
    EXPECT_EQ(Target("picker"), "cake_any");
}

TEST_F(CakeSteps, AControllerWithoutItsNavigatorIsAnErrorLineAndChangesNothing) {
    Send("sender", "lost_pick");
    EXPECT_EQ(CountLines(LogLevel::Error, "Canvas/Main/lost: m_navigation"), 1u);
    EXPECT_EQ(Target("picker"), "cake_round");
}

TEST_F(CakeSteps, ASequenceWithTooFewStepEventsSaysSoAndStillSteps) {
    EXPECT_EQ(CountLines(LogLevel::Error, "Canvas/Main/short: m_sceneTrackEvs.m_onSecondCakeCount"), 1u);
    Send("sender", "short");
    EXPECT_EQ(Target("short"), "one");
    Send("sender", "short");
    EXPECT_EQ(Target("short"), "two") << "the missing step event is skipped";
    Send("sender", "short");
    EXPECT_EQ(Target("short"), "one");
}

// The game's own cake scenes: from any cake, the arrow visits every other cake
// before any comes again, and never reloads the cake shown.
class CakeArrow : public GameTesting::GamePlay, public ::testing::WithParamInterface<const char*> {
protected:
    void Arrow() {
        Game().BroadcastEvent(Obj("Next"), Pavrel::Pretend::BaseSenderEv("next", "next_cake"));
        RunFrames(2);
    }
};

TEST_P(CakeArrow, VisitsEveryOtherCakeBeforeAnyRepeats) {
    LoadContent(GetParam());
    std::vector<std::string> shown{GetParam()};
    for (int i = 0; i < 6; ++i) {
        Arrow();
        shown.push_back(m_engine->ActiveScene().Name());
    }
    // every three cakes in a row are the three cakes
    for (size_t i = 0; i + 2 < shown.size(); ++i) {
        const std::set<std::string> run{shown[i], shown[i + 1], shown[i + 2]};
        EXPECT_EQ(run, (std::set<std::string>{"cake_round", "cake_square", "cake_heart"}))
            << "from " << shown[i] << ", step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachCake, CakeArrow, ::testing::Values("cake_round", "cake_square", "cake_heart"));

}  // namespace
