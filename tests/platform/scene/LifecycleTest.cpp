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
        Calls().clear();
        StartEngine(TestData("platform"));
    }
    Node* Find(std::string_view path) { return m_engine->ActiveScene().Find(path); }
};
}  // namespace

TEST_F(Lifecycle, AwakeOnLoadInPreOrderThenLoadedThenStartBeforeUpdate) {
    m_engine->OnSceneLoaded(nullptr, [](Scene&, int index) { Calls().push_back("loaded " + std::to_string(index)); });
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    EXPECT_THAT(Calls(), ElementsAre("Keeper.awake", "a.awake", "b.awake", "loaded 0"));
    Calls().clear();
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
    EXPECT_THAT(Calls(), ElementsAre("hidden.awake"));
    RunFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("hidden.awake", "hidden.start"));
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Lifecycle, DestroyAppliesAtTheEndOfTheFrameAndHandlesReadNone) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Ref<Node> b = Find("Canvas/b");
    Ref<Recorder> rec = b->GetBehaviour<Recorder>();
    m_engine->Destroy(*b);
    EXPECT_TRUE(b);
    Calls().clear();
    RunFrames(1);
    EXPECT_FALSE(b);
    EXPECT_FALSE(rec);
    EXPECT_EQ(Find("Canvas/b"), nullptr);
    // The never-awoken child gets no OnDestroy.
    EXPECT_THAT(Calls(), ElementsAre("Keeper.start", "a.start", "b.start", "b.destroy"));
}

TEST_F(Lifecycle, KeptNodesSurviveSceneLoads) {
    ASSERT_TRUE(m_engine->LoadSceneNow("first"));
    Ref<Node> keeper = Find("Keeper");
    m_engine->KeepAcrossLoads(*keeper);
    int loadedIndex = -2;
    m_engine->OnSceneLoaded(nullptr, [&](Scene&, int index) { loadedIndex = index; });
    ASSERT_TRUE(m_engine->LoadScene("second"));
    RunFrames(1);
    EXPECT_EQ(loadedIndex, 1);
    EXPECT_TRUE(keeper);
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
    l.m_peer = &r;
    l.m_target = &right;
    r.m_target = Find("Canvas/a");  // outside the copied subtree
    r.m_label = "right";
    right.image.emplace();
    right.image->fillAmount = 0.25f;
    Calls().clear();

    Node& copy = m_engine->Instantiate(group, canvas);
    EXPECT_EQ(copy.Parent(), canvas);
    Node* copyRight = copy.Find("right");
    auto* cl = copy.Find("left")->GetBehaviour<Recorder>();
    auto* cr = copyRight->GetBehaviour<Recorder>();
    EXPECT_EQ(cl->m_peer.Get(), cr);
    EXPECT_EQ(cl->m_target.Get(), copyRight);
    EXPECT_EQ(cr->m_target.Get(), Find("Canvas/a"));
    EXPECT_EQ(cr->m_label, "right");
    EXPECT_FLOAT_EQ(copyRight->image->fillAmount, 0.25f);
    EXPECT_THAT(Calls(), ElementsAre("left.awake", "right.awake"));
}

TEST_F(Lifecycle, TemplatesAreClonedFromTheLibrary) {
    ASSERT_TRUE(m_engine->LoadSceneNow("second"));
    Node* button = m_engine->Library().Template("button");
    ASSERT_NE(button, nullptr);
    Node& copy = m_engine->Instantiate(*button, nullptr);
    EXPECT_EQ(m_engine->ActiveScene().Find("Button"), &copy);
    EXPECT_EQ(copy.Find("Label")->text->text, "Play");
    EXPECT_EQ(m_engine->Library().Template("../scenes/first"), nullptr);
}
