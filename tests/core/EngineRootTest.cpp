/*
 * Checks the life of the engine root: the order in which its systems are set up and ticked, how
 * they are looked up, and what happens when another root or a second engine turns up. The fixture
 * loads a scene from the core test data at once, and the probe systems note their calls in the
 * shared list Calls(). Tests clear that list before the step they want to observe and then compare
 * what was added.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "core/SceneStarter.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "tests/core/Probes.h"

using namespace Pavrel::Core;
using CoreTesting::Calls;
using CoreTesting::CountCalls;
using Platform::LogLevel;
using ::testing::ElementsAre;

namespace {
class EngineRoot : public Testing::EngineTest {
protected:
    void SetUp() override { Boot("boot"); }
    // The probes are registered before the scene that uses them is loaded. The list outlives a
    // test, so it is emptied before loading, not after: the calls made during the load are what
    // the first test checks.
    void Boot(const std::string& scene) {
        EngineTest::SetUp();
        CoreTesting::RegisterProbes();
        Calls().clear();
        StartEngine(TestData("core"));
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("core/scenes/" + scene + ".json")));
    }
    static PavrelEngine& Root() { return *PavrelEngine::Instance(); }
};
}  // namespace

TEST_F(EngineRoot, InitialisesAllThenStartsAllThenSeesTheFirstSceneLoad) {
    EXPECT_THAT(Calls(), ElementsAre("first.init", "late.init", "first.start", "late.start", "first.scene 0",
                                     "late.scene 0"));
    const auto* first = Root().GetSystem<CoreTesting::ProbeSystem>();
    ASSERT_NE(first, nullptr);
    // LateSystem derives from ProbeSystem, so both fit this lookup; the label shows that the
    // earlier one is returned.
    EXPECT_EQ(first->m_label, "first");
    // The two flags show the point of having two passes: during init a later system may not be
    // found yet, while at start every system can be looked up.
    EXPECT_FALSE(first->m_sawLateAtInit);
    EXPECT_TRUE(first->m_sawLateAtStart);
    EXPECT_TRUE(LogHas(LogLevel::Error, "system template Bare carries no system behaviour"));

    // Each system node is a child of the root, which survives loads.
    Platform::Node& root = Root().GetNode();
    EXPECT_EQ(&root.GetScene(), &m_engine->PersistentScene());
    ASSERT_EQ(root.ChildCount(), 5u);
    EXPECT_EQ(root.Child(0)->Name(), "First");
    EXPECT_EQ(root.Child(4)->Name(), "Late");
}

TEST_F(EngineRoot, GetSystemReturnsTheFirstRegisteredMatch) {
    // Asked for by its base class, the system comes back as the derived probe.
    auto* game = Root().GetSystem<Pavrel::Pretend::PtdSystem>();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<CoreTesting::ProbeGameSystem*>(game), nullptr);
    EXPECT_TRUE(game->IsAmazon);  // authored on the template, kept by the copy
    EXPECT_EQ(Root().GetSystem<CoreTesting::LateSystem>()->m_label, "late");
    EXPECT_EQ(Root().GetSystem<SceneStarter>(), nullptr);
}

TEST_F(EngineRoot, TicksSystemsInRegistrationOrderOncePerFrame) {
    Calls().clear();
    RunFrames(2);
    std::vector<std::string> updates;
    // Scene controllers write to the same list, so only the entries of the two systems are kept.
    for (const auto& c : Calls())
        if (c.starts_with("first.") || c.starts_with("late.")) updates.push_back(c);
    EXPECT_THAT(updates, ElementsAre("first.update", "late.update", "first.update", "late.update"));
}

TEST_F(EngineRoot, ALaterRootIsDestroyedAndTheSystemsOnlyHearTheLoad) {
    RunFrames(1);
    PavrelEngine* live = PavrelEngine::Instance();
    Calls().clear();
    ASSERT_TRUE(m_engine->LoadScene("next"));
    RunFrames(1);
    // Counts are never negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(CountCalls("first.init") + CountCalls("first.start") + CountCalls("late.start"), 0);
    EXPECT_EQ(CountCalls("first.scene 1"), 1);
    EXPECT_EQ(CountCalls("late.scene 1"), 1);
    EXPECT_NE(m_engine->ActiveScene().Find("EngineRoot"), nullptr);  // goes at the end of the next frame
    // Cleared again so that the counts below cover a single frame: were the systems ticked by two
    // engines, "first.update" would occur twice.
    Calls().clear();
    RunFrames(1);
    EXPECT_EQ(m_engine->ActiveScene().Find("EngineRoot"), nullptr);
    EXPECT_EQ(PavrelEngine::Instance(), live);
    EXPECT_EQ(CountCalls("first.update"), 1);
    EXPECT_EQ(CountCalls("next.start"), 1);  // the new scene's starter ran
}

TEST_F(EngineRoot, GoesWithItsEngine) {
    StopEngine();
    EXPECT_EQ(PavrelEngine::Instance(), nullptr);
}

namespace {
// An engine root node carrying the engine twice.
class EngineRootTwice : public EngineRoot {
protected:
    // Replaces the base SetUp instead of calling it, so only the "twice" scene is loaded.
    void SetUp() override { Boot("twice"); }
};
}  // namespace

TEST_F(EngineRootTwice, RefusesTheSecondAndKeepsTheFirstWithItsSystems) {
    RunFrames(2);
    EXPECT_TRUE(LogHas(LogLevel::Error, "engine root EngineRoot: a second PavrelEngine is refused"));
    PavrelEngine* live = PavrelEngine::Instance();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetNode().ChildCount(), 2u);
    EXPECT_EQ(live->GetNode().GetBehaviours<PavrelEngine>().size(), 1u);
    // One init, but two updates for the two frames run: the refused engine neither set up the
    // systems again nor ticked them.
    EXPECT_EQ(CountCalls("first.init"), 1);
    EXPECT_EQ(CountCalls("late.update"), 2);
}
