#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/controllers/PtdDestructionController.h"
#include "tests/pretend/GroundProbes.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using PretendTesting::Calls;
using PretendTesting::ProbeRespawn;

namespace {

// Objects a destroyer has taken away come back (DestructionScene.json): the
// donut's respawn animation lasts two frames, the bagel's one. Both are layered;
// the donut stands lower, so it starts in front.
class DestructionPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        PretendTesting::RegisterGroundProbes();
        Load("DestructionScene");
        Calls().clear();
    }

    // Draw order of Main's children, back to front.
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        for (const auto& child : NodeAt("Canvas/Main").Children()) names.push_back(child->Name());
        return names;
    }

    using Trace = std::vector<std::string>;
};

TEST_F(DestructionPlay, ADestroyedObjectIsResetInOneFrameThenAnimatesBackAndIsReported) {
    EXPECT_EQ(Game().GetComponentController<PtdDestructionController>()->Destroyables().Size(), 2u);
    PtdObject& donut = Obj("donut");
    auto& active = *donut.GetNode().GetBehaviour<PtdComponentActive>();
    active.SetIsActive(true);
    // the donut goes up behind the bagel; nothing re-sorts it yet
    donut.RootTransform().SetAnchoredPosition({-100, 300});
    ASSERT_EQ(DrawOrder(), (Trace{"bagel", "donut"}));
    donut.IsDestroyed = true;

    EXPECT_EQ(Frame(), (Trace{"donut.reinit:0", "donut.reinit:respawn", "donut.reinit:4"}))
        << "every component, in component order, and nothing else that frame";
    EXPECT_TRUE(Comp<ProbeRespawn>("donut").HasRespawned());
    EXPECT_FALSE(active.IsActive()) << "back to its authored switch";
    EXPECT_EQ(Frame(), Trace{"donut.respawn"});
    EXPECT_TRUE(donut.IsDestroyed) << "still animating";
    EXPECT_EQ(Frame(), Trace{"donut.respawn"});
    EXPECT_FALSE(donut.IsDestroyed);
    EXPECT_FALSE(Comp<ProbeRespawn>("donut").HasRespawned());
    EXPECT_EQ(DrawOrder(), (Trace{"donut", "bagel"})) << "the report re-sorted it, behind the bagel";
    EXPECT_EQ(Frame(), Trace{});
}

TEST_F(DestructionPlay, ADestroyedObjectStillInActionWaitsForTheActionToEnd) {
    PtdObject& bagel = Obj("bagel");
    bagel.IsDestroyed = true;
    bagel.IsInAction = true;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(), Trace{});
    bagel.IsInAction = false;
    EXPECT_EQ(Frame(), Trace{"bagel.reinit:respawn"});
    EXPECT_EQ(Frame(), Trace{"bagel.respawn"});
    EXPECT_FALSE(bagel.IsDestroyed);
}

TEST_F(DestructionPlay, ObjectsDestroyedTogetherComeBackSideBySideInRetainedOrder) {
    Obj("bagel").IsDestroyed = true;
    Obj("donut").IsDestroyed = true;
    EXPECT_EQ(Frame(),
              (Trace{"donut.reinit:0", "donut.reinit:respawn", "donut.reinit:4", "bagel.reinit:respawn"}));
    EXPECT_EQ(Frame(), (Trace{"donut.respawn", "bagel.respawn"}));
    EXPECT_FALSE(Obj("bagel").IsDestroyed);
    EXPECT_TRUE(Obj("donut").IsDestroyed);
    EXPECT_EQ(Frame(), Trace{"donut.respawn"});
    EXPECT_FALSE(Obj("donut").IsDestroyed);
    // destroyed again later, it goes through the whole respawn once more
    Obj("bagel").IsDestroyed = true;
    EXPECT_EQ(Frame(), Trace{"bagel.reinit:respawn"});
}

}  // namespace
