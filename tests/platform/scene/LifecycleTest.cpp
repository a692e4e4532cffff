/*
 * Checks when an engine wakes, starts, updates and destroys behaviours, and what becomes of nodes
 * when scenes load, nodes are copied or the node cap is reached. Recorder behaviours add lines
 * such as "a.awake" to the list behind Calls(), and the tests compare that list with the order
 * they expect. Loading, activating and copying add their lines at once, while starts, updates and
 * destruction need RunFrames. Many tests therefore clear the list just before the step they
 * examine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/scene/SceneLibrary.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/scene/TestBehaviours.h"

using namespace Platform;
using Testing::Calls;
using Testing::Recorder;
using ::testing::ElementsAre;

namespace {
class Lifecycle : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Testing::RegisterTestBehaviours();
        // The list outlives a single fixture, so lines left by an earlier test are dropped before
        // this one begins.
        Calls().clear();
        StartEngine(TestData("platform"));
    }
    // Looks in the active scene by a path of names from a root, such as "Canvas/b/hidden", and
    // gives null when nothing is there.
    Node* Find(std::string_view path) { return m_engine->ActiveScene().Find(path); }
};
}  // namespace

TEST_F(Lifecycle, AwakeOnLoadInPreOrderThenLoadedThenStartBeforeUpdate) {
    m_engine->OnSceneLoaded(nullptr, [](Scene&, int index) { Calls().push_back("loaded " + std::to_string(index)); });
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    // The inactive node under b is missing from the list, and no start appears yet because no
    // frame has run.
    EXPECT_THAT(Calls(), ElementsAre("Keeper.awake", "a.awake", "b.awake", "loaded 0"));
    Calls().clear();
    // Only a logs its updates, so the two frames add two update lines and no more. Both come after
    // all three starts.
    Find("Canvas/a")->GetBehaviour<Recorder>()->m_logUpdates = true;
    RunFrames(2);
    EXPECT_THAT(Calls(), ElementsAre("Keeper.start", "a.start", "b.start", "a.update", "a.update"));
}

TEST_F(Lifecycle, InactiveNodesWakeWhenFirstActivated) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    RunFrames(1);
    Calls().clear();
    Node* hidden = Find("Canvas/b/hidden");
    hidden->SetActive(true);
    // Awake runs inside SetActive itself, before any frame; start waits for the next frame.
    EXPECT_THAT(Calls(), ElementsAre("hidden.awake"));
    RunFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("hidden.awake", "hidden.start"));
    hidden->SetActive(false);
    hidden->SetActive(true);
    // Switching off and on again repeats neither awake nor start, so the list still holds its two
    // lines.
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Lifecycle, DestroyAppliesAtTheEndOfTheFrameAndHandlesReadNone) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Ref<Node> b = Find("Canvas/b");
    Ref<Recorder> rec = b->GetBehaviour<Recorder>();
    m_engine->Destroy(*b);
    // Destroy only marks the node: the handle stays valid until the frame ends, which is why b
    // still gets its start below before its destroy.
    EXPECT_TRUE(b);
    Calls().clear();
    RunFrames(1);
    EXPECT_FALSE(b);
    // The handle to the behaviour goes empty along with its node, although only the node was
    // destroyed by name.
    EXPECT_FALSE(rec);
    EXPECT_EQ(Find("Canvas/b"), nullptr);
    // The never-awoken child gets no OnDestroy.
    EXPECT_THAT(Calls(), ElementsAre("Keeper.start", "a.start", "b.start", "b.destroy"));
}

TEST_F(Lifecycle, KeptNodesSurviveSceneLoads) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Ref<Node> keeper = Find("Keeper");
    m_engine->KeepAcrossLoads(*keeper);
    // No scene is expected to report -2, so the 1 checked below can only have come from the
    // callback.
    int loadedIndex = -2;
    m_engine->OnSceneLoaded(nullptr, [&](Scene&, int index) { loadedIndex = index; });
    ASSERT_TRUE(m_engine->LoadScene("second"));
    RunFrames(1);
    EXPECT_EQ(loadedIndex, 1);
    EXPECT_TRUE(keeper);
    // The kept node is the same object as before, now found in the persistent scene, while the
    // rest of the old scene is gone.
    EXPECT_EQ(m_engine->PersistentScene().Find("Keeper"), keeper.Get());
    EXPECT_EQ(m_engine->ActiveScene().Name(), "second");
    EXPECT_EQ(Find("Canvas"), nullptr);
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Node* canvas = Find("Canvas");
    Node& group = canvas->CreateChild("group");
    Node& left = group.CreateChild("left");
    Node& right = group.CreateChild("right");
    auto& l = left.AddBehaviour<Recorder>();
    auto& r = right.AddBehaviour<Recorder>();
    // One reference to a behaviour and one to a node, both inside the group: the copy must point
    // at its own "right", not at the original.
    l.m_peer = &r;
    l.m_target = &right;
    r.m_target = Find("Canvas/a");  // outside the copied subtree
    r.m_label = "right";
    right.image.emplace();
    right.image->fillAmount = 0.25f;
    Calls().clear();

    Node& copy = *m_engine->Instantiate(group, canvas);
    EXPECT_EQ(copy.Parent(), canvas);
    Node* copyRight = copy.Find("right");
    auto* cl = copy.Find("left")->GetBehaviour<Recorder>();
    auto* cr = copyRight->GetBehaviour<Recorder>();
    EXPECT_EQ(cl->m_peer.Get(), cr);
    EXPECT_EQ(cl->m_target.Get(), copyRight);
    // A target outside the copied subtree has no counterpart in the copy, so it stays the original
    // node.
    EXPECT_EQ(cr->m_target.Get(), Find("Canvas/a"));
    EXPECT_EQ(cr->m_label, "right");
    EXPECT_FLOAT_EQ(copyRight->image->fillAmount, 0.25f);
    // The copies wake within Instantiate, in child order. The list was cleared after the originals
    // were made, so these lines belong to the copies alone.
    EXPECT_THAT(Calls(), ElementsAre("left.awake", "right.awake"));
}

// Copies count towards the scene's node cap: one that would pass it is refused
// with an error line, and a scene's count follows what it holds.
struct CopyCase {
    // Nodes placed under "held" to fill the scene, not counting "held" itself.
    size_t held;
    // Size of the subtree to copy, its root included.
    size_t copied;
    // Whether the copy fits under the cap.
    bool made;
};
class CopiesAndTheCap : public Lifecycle, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopiesAndTheCap, AreMadeOnlyWithinIt) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Node& canvas = *Find("Canvas");
    Node& held = canvas.CreateChild("held");
    for (size_t i = 0; i < GetParam().held; ++i) held.CreateChild("n");
    Node& original = canvas.CreateChild("original");
    // Starts at 1 because the original counts as a node itself: for 10 nodes it gets 9 children.
    for (size_t i = 1; i < GetParam().copied; ++i) original.CreateChild("n");
    const size_t before = m_engine->ActiveScene().NodeCount();
    Node* copy = m_engine->Instantiate(original, &canvas);
    // Besides the loaded nodes, 10000 held and 40000 copied end at 10001 + 40000 + 40000 = 90001
    // nodes, which fits. With 30000 held the total would be 110001, and the copy is refused.
    EXPECT_EQ(copy != nullptr, GetParam().made);
    EXPECT_EQ(LogHas(LogLevel::Error, "a copy of Canvas/original is refused"), !GetParam().made);
    // A refused copy must leave nothing half made, so the count stays exactly as it was.
    EXPECT_EQ(m_engine->ActiveScene().NodeCount(), before + (GetParam().made ? GetParam().copied : 0));
    EXPECT_LE(m_engine->ActiveScene().NodeCount(), Scene::kMaxNodes);
    m_engine->Destroy(held);
    RunFrames(1);
    // The extra 1 is "held" itself: with 10000 children, 10001 nodes leave the count once the
    // frame has ended.
    EXPECT_EQ(m_engine->ActiveScene().NodeCount(),
              before - GetParam().held - 1 + (GetParam().made ? GetParam().copied : 0));
}

INSTANTIATE_TEST_SUITE_P(Cap, CopiesAndTheCap,
                         ::testing::Values(CopyCase{0, 10, true}, CopyCase{10000, 40000, true},
                                           CopyCase{30000, 40000, false}, CopyCase{0, 50001, false}));

TEST_F(Lifecycle, TemplatesAreClonedFromTheLibrary) {
    ASSERT_TRUE(m_engine->LoadSceneNow("second"));
    Node* button = m_engine->Library().Template("button");
    ASSERT_NE(button, nullptr);
    Node& copy = *m_engine->Instantiate(*button, nullptr);
    // With a null parent the copy becomes a root of the active scene.
    EXPECT_EQ(m_engine->ActiveScene().Find("Button"), &copy);
    EXPECT_EQ(copy.Find("Label")->text->text, "Play");
    // A name that climbs out with ".." gets null, even though a scene called "first" can be
    // loaded.
    EXPECT_EQ(m_engine->Library().Template("../scenes/first"), nullptr);
}

// The engine's lists drop a behaviour at once, whatever its place, and keep the
// rest in order: six updating behaviours, each beside one without an update of
// its own (which leaves the update list after its first frame), destroyed a step
// at a time, several in one frame where a step names several.
struct ForgetCase {
    const char* name;
    // Each inner list holds the recorders destroyed in one frame, by index. An index may appear
    // only once in a case, because the test keeps raw pointers that dangle after that frame.
    std::vector<std::vector<int>> steps;
};
class ForgettingInAnyOrder : public Lifecycle, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgettingInAnyOrder, KeepsTheRestUpdatingInTheirOrder) {
    constexpr int kCount = 6;
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Node& canvas = *Find("Canvas");
    std::vector<Recorder*> recorders;
    for (int i = 0; i < kCount; ++i) {
        Node& node = canvas.CreateChild("r" + std::to_string(i));
        node.AddBehaviour<Behaviour>();
        recorders.push_back(&node.AddBehaviour<Recorder>());
        recorders.back()->m_logUpdates = true;
        node.AddBehaviour<Behaviour>();
    }
    // Lets the starts happen and the plain behaviours leave the update list, so that the first
    // step meets a settled list.
    RunFrames(2);
    std::vector<bool> gone(kCount, false);
    for (const std::vector<int>& step : GetParam().steps) {
        std::vector<std::string> destroyed;
        for (int i : step) {
            // Destroys the recorder alone; its node and the two plain behaviours beside it stay.
            m_engine->Destroy(*recorders[size_t(i)]);
            gone[size_t(i)] = true;
            destroyed.push_back("r" + std::to_string(i) + ".destroy");
        }
        Calls().clear();
        RunFrames(1);
        // Those destroyed in this step still update once, since removal waits for the end of the
        // frame. For a first step of {1, 4}, r0 to r5 all update, then r1.destroy and r4.destroy
        // follow in the order of the Destroy calls.
        std::vector<std::string> expected;
        for (int i = 0; i < kCount; ++i)
            if (!gone[size_t(i)] || std::find(step.begin(), step.end(), i) != step.end())
                expected.push_back("r" + std::to_string(i) + ".update");
        expected.insert(expected.end(), destroyed.begin(), destroyed.end());
        EXPECT_EQ(Calls(), expected);

        // A second frame without any destruction shows the list after removal: following {1, 4},
        // only r0, r2, r3 and r5 update, still in that order.
        Calls().clear();
        RunFrames(1);
        expected.clear();
        for (int i = 0; i < kCount; ++i)
            if (!gone[size_t(i)]) expected.push_back("r" + std::to_string(i) + ".update");
        EXPECT_EQ(Calls(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ForgettingInAnyOrder,
    ::testing::Values(ForgetCase{"FirstToLast", {{0}, {1}, {2}, {3}, {4}, {5}}},
                      ForgetCase{"LastToFirst", {{5}, {4}, {3}, {2}, {1}, {0}}},
                      ForgetCase{"MiddleOut", {{2}, {3}, {1}, {4}, {0}, {5}}},
                      ForgetCase{"EveryOtherThenTheRest", {{0}, {2}, {4}, {5}, {3}, {1}}},
                      ForgetCase{"TwoInAFrame", {{1, 4}, {5, 0}, {3, 2}}},
                      ForgetCase{"AllInOneFrame", {{3, 0, 5, 1, 4, 2}}}),
    [](const ::testing::TestParamInfo<ForgetCase>& info) { return std::string(info.param.name); });
