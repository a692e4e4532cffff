/*
 * Loads one fixture scene and checks what its start leaves behind: component ids, the order of
 * hooks and controller calls, the refusal of a duplicate object, lookups, ticking, leaving and
 * data providers. Most checks read the shared Calls() list, which already holds the calls of
 * loading and of the first frame when a test body begins. Tests interested only in later calls
 * clear it first. What the list does not record, such as component updates, is read from counters
 * on the probes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pretend/save/SaveObjectData.h"
#include "tests/pretend/ScenePlay.h"

using Pavrel::Pretend::EventScope;
using Pavrel::Pretend::ParentAreaData;
using Pavrel::Pretend::PtdObject;
using Pavrel::Pretend::SaveObjectData;
using PretendTesting::Calls;
using PretendTesting::ProbeComponent;
using PretendTesting::ProbeGameController;
using PretendTesting::ProbeProvider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SceneStart : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("scene_start");
    }
    // The cast is unchecked, so the fixture's Canvas/Game node must carry a ProbeGameController.
    ProbeGameController& Probes() const { return static_cast<ProbeGameController&>(Game()); }
};

// The prefix cake matches three components of one object. The filter keeps the order of the calls,
// so the list also proves that awakes come before inits and inits before starts. cake2 sits on a
// part of the node and is therefore initialized and started but gets no awake.
TEST_F(SceneStart, ComponentsOfTheNodeAndItsPartsGetIdsInOrderAndOnlyTheNodesOwnAwake) {
    // pre-order: cake, cherry, spoon, shelf/cake (refused), Cake
    EXPECT_THAT(CallsStarting("cake"), ElementsAre("cake0.awake", "cake1.awake", "cake0.init:0", "cake1.init:1",
                                                   "cake2.init:2", "cake0.start", "cake1.start", "cake2.start"));
    EXPECT_THAT(CallsStarting("cherry"), ElementsAre("cherry0.awake", "cherry0.init:0", "cherry0.start"));
    PtdObject& cake = Obj("cake");
    // The three are the probes with ids 0 to 2; the tween on the part is found through Tweener()
    // and is not counted here.
    EXPECT_EQ(cake.ComponentSystem().Components.size(), 3u);
    EXPECT_EQ(&cake.GetNode(), &NodeAt("Canvas/Main/cake"));
    EXPECT_EQ(Obj("cherry").Parent(), &cake);
    EXPECT_EQ(cake.Parent(), nullptr);
    // the part's tween joined the chain; the nested object's parts are its own
    EXPECT_NE(cake.Tweener().GetExistingTween("tw_pop"), nullptr);
    EXPECT_EQ(Obj("cherry").Tweener().GetExistingTween("tw_pop"), nullptr);
}

TEST_F(SceneStart, ControllersSeeEveryComponentInTableOrderThenStartAfterTheObjects) {
    // Seven entries: three for cake, one each for cherry and spoon, and two for Cake. The refused
    // shelf/cake has none.
    EXPECT_THAT(CallsStarting("ground.retain"),
                ElementsAre("ground.retain:cake#0", "ground.retain:cake#1", "ground.retain:cake#2",
                            "ground.retain:cherry#0", "ground.retain:spoon#0", "ground.retain:Cake#0",
                            "ground.retain:Cake#1"));
    // The five entries from here on show that one component is handed to all controllers before
    // the next component has its turn.
    const auto first = std::find(Calls().begin(), Calls().end(), "collision.retain:cake#0");
    ASSERT_NE(first, Calls().end());
    EXPECT_THAT(std::vector<std::string>(first, first + 5),
                ElementsAre("collision.retain:cake#0", "ground.retain:cake#0", "destruction.retain:cake#0",
                            "layer.retain:cake#0", "drawing.retain:cake#0"));
    const auto starts = std::find(Calls().begin(), Calls().end(), "collision.start");
    ASSERT_NE(starts, Calls().end());
    // Makes sure that five entries exist before the range starts + 5 is formed.
    ASSERT_GE(Calls().end() - starts, 5);
    EXPECT_THAT(std::vector<std::string>(starts, starts + 5),
                ElementsAre("collision.start", "ground.start", "destruction.start", "layer.start", "drawing.start"));
    // The search stops at the first controller start and returns that position when nothing is
    // found, so a different result means the object started earlier.
    EXPECT_NE(std::find(Calls().begin(), starts, "spoon0.start"), starts);
}

TEST_F(SceneStart, TheLaterObjectOfATakenNameStaysOutButTheScenePlays) {
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error, "ptd object with game object name = cake already exists"));
    EXPECT_EQ(CountLines(Platform::LogLevel::Error, "already exists"), 1u);
    // its own components were awoken, nothing more
    EXPECT_THAT(CallsStarting("dupe0"), ElementsAre("dupe0.awake"));
    Calls().clear();
    Comp("cake").Send(Pavrel::Pretend::BaseSenderEv("cook", "bake"));
    RunFrames(3);
    EXPECT_THAT(CallsStarting("dupe0"), IsEmpty());
    // The spoon hearing the event proves that it was sent to other objects, which gives the
    // silence of the duplicate its meaning.
    EXPECT_THAT(CallsStarting("spoon0"), ElementsAre("spoon0.got:bake@Global"));
    auto* dupe = NodeAt("Canvas/Main/shelf/cake").GetBehaviour<ProbeComponent>();
    EXPECT_EQ(dupe->m_updates, 0);
    EXPECT_GT(Comp("cake").m_updates, 0);
}

TEST_F(SceneStart, AnInactiveObjectIsRegisteredTickedAndHearsEvents) {
    ASSERT_FALSE(NodeAt("Canvas/Main/spoon").ActiveInTree());
    RunFrames(2);
    // One update comes from the frame that Load runs, and two from the frames above.
    EXPECT_EQ(Comp("spoon").m_updates, 3);
    Comp("cake").Send(Pavrel::Pretend::BaseSenderEv("stir"));
    EXPECT_THAT(CallsStarting("spoon0.got"), ElementsAre("spoon0.got:stir@Global"));
}

TEST_F(SceneStart, ObjectIdsAreLookedUpWithLetterCaseCounting) {
    EXPECT_EQ(Game().GetObjectById("cake"), NodeAt("Canvas/Main/cake").GetBehaviour<PtdObject>());
    EXPECT_EQ(Game().GetObjectById("Cake"), NodeAt("Canvas/Main/Cake").GetBehaviour<PtdObject>());
    // Neither cake nor Cake may answer for this spelling.
    EXPECT_EQ(Game().GetObjectById("CAKE"), nullptr);
    EXPECT_EQ(Game().GetObjectById(""), nullptr);
}

TEST_F(SceneStart, RelaysVisitTheControllersInOrderAndSkipTheProcessor) {
    Calls().clear();
    PtdObject& cake = Obj("cake");
    Game().BeginComponentInteraction(cake);
    Game().ProcessComponentInteraction(cake);
    // Probe(1) is the ground controller. Passed as the one that did the processing, it is left out
    // of the relay, so the list has 5 + 5 + 4 = 14 entries and no ground.processed.
    Game().OnComponentProcessed(Probes().Probe(1), *cake.ComponentSystem().Components[0]);
    EXPECT_THAT(Calls(), ElementsAre("collision.begin:cake", "ground.begin:cake", "destruction.begin:cake",
                                     "layer.begin:cake", "drawing.begin:cake", "collision.process:cake",
                                     "ground.process:cake", "destruction.process:cake", "layer.process:cake",
                                     "drawing.process:cake", "collision.processed:cake", "destruction.processed:cake",
                                     "layer.processed:cake", "drawing.processed:cake"));
}

TEST_F(SceneStart, ControllersTickBeforeObjectsEveryFrame) {
    Calls().clear();
    const int before = Comp("cake").m_updates;
    RunFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("collision.update", "ground.update", "destruction.update", "layer.update",
                                     "drawing.update"));
    // Component updates are counted and not logged, so the list above holds controller calls
    // alone, and the counter shows one tick in the same frame.
    EXPECT_EQ(Comp("cake").m_updates, before + 1);
}

TEST_F(SceneStart, LeavingSavesThenEndsEveryControllerOnce) {
    Calls().clear();
    Game().ToScene(ScenePath("elsewhere"));
    // The second request comes before another frame has run, while Game() still finds the old
    // scene. It must not add a second round of exit calls.
    Game().ToScene(ScenePath("elsewhere"));
    EXPECT_THAT(Calls(), ElementsAre("collision.exit", "ground.exit", "destruction.exit", "layer.exit",
                                     "drawing.exit"));
    RunFrames(1);
    EXPECT_EQ(m_engine->ActiveScene().Find("Canvas/Game"), nullptr);
}

// The providers are the two components of "Cake", retained in that order.
struct ProviderCase {
    const char* name;
    bool firstAnswers;
    bool secondAnswers;
    const char* expectedArea;  // none: no answer
};
// gtest finds this overload by argument type and prints the case name where it would otherwise
// print raw bytes.
void PrintTo(const ProviderCase& c, std::ostream* os) { *os << c.name; }
// SceneStart already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ProviderOrder : public SceneStart, public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(ProviderOrder, TheFirstRetainedProviderThatAnswersWins) {
    const std::vector<ProbeProvider*> providers = NodeAt("Canvas/Main/Cake").GetBehaviours<ProbeProvider>();
    // The flags are set after the scene has started, which works because a provider reads
    // m_answers each time it is asked.
    providers[0]->m_answers = GetParam().firstAnswers;
    providers[1]->m_answers = GetParam().secondAnswers;
    const std::optional<ParentAreaData> answer = Game().GetProviderData<ParentAreaData>(SaveObjectData("cherry"));
    // A null area means that no answer is expected. Returning here also keeps the null pointer
    // from reaching NodeAt, which would build a string view from it.
    if (!GetParam().expectedArea) {
        EXPECT_FALSE(answer.has_value());
        return;
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->m_area.Get(), &NodeAt(GetParam().expectedArea));
}
// The two providers hold different areas, so the area returned tells which one answered: the shelf
// for the first, Main for the second. The case names become part of the test names and must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Providers, ProviderOrder,
                         ::testing::Values(ProviderCase{"BothAnswer", true, true, "Canvas/Main/shelf"},
                                           ProviderCase{"SecondAnswers", false, true, "Canvas/Main"},
                                           ProviderCase{"NoneAnswers", false, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
