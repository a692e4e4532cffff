/*
 * Checks how the scene starter drives its controllers: all are initialised, then all started, then
 * each is ticked once a frame. The fixture loads the boot scene and empties the shared call list,
 * so a test sees only what its own frames cause. Slots without a controller are looked for in the
 * log, and lookups go through the starter on the Canvas node.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "core/SceneStarter.h"
#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"
#include "tests/core/Probes.h"

using namespace Pavrel::Core;
using CoreTesting::Calls;
using CoreTesting::ProbeController;
using ::testing::ElementsAre;

namespace {
class Starter : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CoreTesting::RegisterProbes();
        StartEngine(TestData("core"));
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("core/scenes/boot.json")));
        // Drops what the engine's systems noted during the load. The controllers are initialised
        // only in the first frame after it, so their calls are still seen.
        Calls().clear();
    }
    // Needs a loaded scene with a SceneStarter on its Canvas node; neither pointer is checked.
    SceneStarter& TheStarter() {
        return *m_engine->ActiveScene().Find("Canvas")->GetBehaviour<SceneStarter>();
    }
};
}  // namespace

// The starter sits on the root after the engine root: it starts only if waking the
// engine root (which moves its node to the kept scene) does not skip it.
TEST_F(Starter, InitialisesAllThenStartsAllThenTicksEachControllerOnce) {
    RunFrames(2);
    std::vector<std::string> calls;
    for (const auto& c : Calls())
        if (c.starts_with("ctrl.") || c.starts_with("other.")) calls.push_back(c);
    // The first frame does init, start and one update, the second only the update, which makes two
    // rounds of updates for two frames.
    EXPECT_THAT(calls, ElementsAre("ctrl.init", "other.init", "ctrl.start", "other.start", "ctrl.update",
                                   "other.update", "ctrl.update", "other.update"));
}

TEST_F(Starter, LogsEachSlotThatIsNotAControllerAndGoesOn) {
    RunFrames(1);
    std::vector<std::string> errors;
    // The same scene also logs an error about a system template, so lines are picked by how they
    // begin.
    for (const auto& line : Platform::Log::Lines())
        if (line.level == Platform::LogLevel::Error && line.text.starts_with("scene controller objects"))
            errors.push_back(line.text);
    // The first two slots have an empty name in the message, hence the two spaces in a row.
    EXPECT_THAT(errors, ElementsAre("scene controller objects  is not a scene controller",
                                    "scene controller objects  is not a scene controller",
                                    "scene controller objects Plain is not a scene controller"));
}

TEST_F(Starter, GivesItsEngineAndTheFirstControllerOfAType) {
    RunFrames(1);
    SceneStarter& starter = TheStarter();
    EXPECT_EQ(starter.Engine(), PavrelEngine::Instance());
    ProbeController* first = starter.GetController<ProbeController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_label, "ctrl");
    EXPECT_EQ(first->m_starter, &starter);
    EXPECT_EQ(starter.GetController<SceneStarter>(), nullptr);
}

TEST_F(Starter, ADestroyedControllerIsNoLongerTicked) {
    RunFrames(1);
    Platform::Node* ctrl = m_engine->ActiveScene().Find("Canvas/Ctrl");
    m_engine->Destroy(*ctrl);
    // This frame lets the destruction take effect; the list is cleared after it, so only the next
    // frame is judged.
    RunFrames(1);
    Calls().clear();
    RunFrames(1);
    EXPECT_THAT(Calls(), ::testing::Not(::testing::Contains("ctrl.update")));
    // The lookup passes over the destroyed controller too, and "other" becomes the first match.
    EXPECT_EQ(TheStarter().GetController<ProbeController>()->m_label, "other");
}
