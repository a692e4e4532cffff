#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/controllers/PtdGroundController.h"
#include "pretend/controllers/PtdLayerController.h"
#include "pretend/components/visuals/PtdLayerable.h"
#include "tests/pretend/GroundProbes.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;

namespace {

// Free-standing objects in depth order (LayerScene.json): feet at y -100 (front),
// 20 (back), 200 (ghost, no layer area: its anchored y), 280 (loose); the cherry
// stands lowest but belongs to the tray. The layer group sits 40 units above Main.
class LayerPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        PretendTesting::RegisterGroundProbes();
        Load("LayerScene");
    }

    Platform::Node& Group() const { return NodeAt("Canvas/Main/Layer"); }
    PtdLayerable& Layered(std::string_view id) const { return Comp<PtdLayerable>(id); }
    // Names of the group's children, back to front.
    std::vector<std::string> DrawOrder() const {
        std::vector<std::string> names;
        for (const auto& child : Group().Children()) names.push_back(child->Name());
        return names;
    }
    // Reports the object's layerable processed, as the ground controller does
    // when it lands.
    void Report(std::string_view id) const {
        Game().OnComponentProcessed(*Game().GetComponentController<PtdGroundController>(), Layered(id));
    }
    // Takes an object out of the group, as a drag does.
    void PickUp(std::string_view id) const {
        Obj(id).GetNode().SetParent(&NodeAt("Canvas/Main"), true);
        Obj(id).SetParent(nullptr);
    }

    using Names = std::vector<std::string>;
};

TEST_F(LayerPlay, PivotIsTheFootLineOfTheLayerArea) {
    EXPECT_FLOAT_EQ(Layered("front").Pivot(), -100.0f);
    EXPECT_FLOAT_EQ(Layered("back").Pivot(), 20.0f) << "the area's height, not the object's";
    EXPECT_FLOAT_EQ(Layered("ghost").Pivot(), 200.0f);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "layerable Canvas/Main/ghost has no layer area"));
}

TEST_F(LayerPlay, AtStartFreeStandingObjectsJoinTheGroupWithTheirLocalValuesAndTheLowestIsInFront) {
    EXPECT_EQ(DrawOrder(), (Names{"loose", "ghost", "back", "front"}));
    EXPECT_EQ(Obj("front").RootTransform().AnchoredPosition(), (Platform::Vec2{-100, -50}))
        << "local position values are kept, not the world placement";
    EXPECT_FLOAT_EQ(Obj("front").RootTransform().Position().y, 480.0f + 40.0f - 50.0f);
}

TEST_F(LayerPlay, AnObjectThatBelongsToAnotherIsNeitherRehungNorMoved) {
    Platform::Node& tray = NodeAt("Canvas/Main/tray");
    ASSERT_EQ(Obj("cherry").Parent(), &Obj("tray"));
    EXPECT_EQ(Obj("cherry").GetNode().Parent(), &tray);
    EXPECT_EQ(Obj("cherry").GetNode().SiblingIndex(), 0) << "though it stands lowest";
    Report("cherry");
    RunFrames(1);
    EXPECT_EQ(Obj("cherry").GetNode().Parent(), &tray);
    EXPECT_EQ(Obj("cherry").GetNode().SiblingIndex(), 0);
    EXPECT_EQ(tray.Parent(), &NodeAt("Canvas/Main")) << "an object without a layerable stays where it is";
}

// The player carries "loose" down to the floor and lets go: it falls, lands, and
// the report of its landing brings it back into the group, in front of everyone
// standing higher.
TEST_F(LayerPlay, AnObjectThatLandsLowerIsBroughtInFront) {
    const Platform::Vec2 at = Obj("loose").RootTransform().Position().XY();
    Pointer(Platform::RawPointer::Type::Down, at);
    Pointer(Platform::RawPointer::Type::Move, at + Platform::Vec2{0, 30});
    EXPECT_EQ(Obj("loose").GetNode().Parent(), &NodeAt("Canvas/Main"))
        << "carried under the free-movement root";
    Pointer(Platform::RawPointer::Type::Move, at + Platform::Vec2{0, -260});
    Pointer(Platform::RawPointer::Type::Up, at + Platform::Vec2{0, -260});
    for (int i = 0; i < 20 && Obj("loose").GetNode().Parent() != &Group(); ++i) RunFrames(1);
    ASSERT_EQ(Obj("loose").GetNode().Parent(), &Group());
    EXPECT_EQ(DrawOrder(), (Names{"ghost", "back", "front", "loose"}));
    EXPECT_LT(Layered("loose").Pivot(), Layered("front").Pivot());
}

TEST_F(LayerPlay, AReportWaitsWhileItsObjectIsInAction) {
    PickUp("back");
    Obj("back").RootTransform().SetAnchoredPosition({100, -300});
    Obj("back").IsInAction = true;
    Report("back");
    RunFrames(3);
    EXPECT_EQ(Obj("back").GetNode().Parent(), &NodeAt("Canvas/Main"));
    Obj("back").IsInAction = false;
    RunFrames(1);
    EXPECT_EQ(DrawOrder(), (Names{"loose", "ghost", "front", "back"}));
    // handled once: a later move does not re-sort by itself
    Obj("back").RootTransform().SetAnchoredPosition({100, 300});
    RunFrames(2);
    EXPECT_EQ(DrawOrder(), (Names{"loose", "ghost", "front", "back"}));
}

TEST_F(LayerPlay, OfTwoReportsInOneFrameOnlyTheLaterObjectIsRehung) {
    PickUp("front");
    PickUp("back");
    Report("front");
    Report("back");
    RunFrames(1);
    EXPECT_EQ(Obj("front").GetNode().Parent(), &NodeAt("Canvas/Main"));
    EXPECT_EQ(DrawOrder(), (Names{"loose", "ghost", "back"}));
}

}  // namespace
