/*
 * Checks how a dropped object meets the colliders below it, using the "collision" scene. A test
 * places the objects, reports "drop" as let go and runs frames, during which the pending collision
 * task looks for an overlap; the result is read from the events each object's probe has noted.
 * Placement has to come before the drop, because the candidates are chosen then, while overlap is
 * tested anew in later frames. The last test looks instead at the collider areas that are made at
 * runtime.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Rect.h"
#include "pretend/controllers/PtdCollider.h"
#include "pretend/controllers/PtdGroundController.h"
#include "tests/pretend/ScenePlay.h"

using Pavrel::Pretend::BaseSenderEv;
using Pavrel::Pretend::PtdCollider;
using PretendTesting::Calls;
using Platform::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every object has a collider whose area is its own rect, and a probe that notes
// the events it gets. Nothing overlaps until a test moves something.
class Collision : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("collision");
        Calls().clear();
    }
    void MoveTo(std::string_view id, Vec2 anchored) { Obj(id).RootTransform().SetAnchoredPosition(anchored); }
    // Reports the drop straight to the game, without pointer input. The position must be set
    // first, since it decides which targets lie in the column.
    void DropAt(Vec2 anchored) {
        MoveTo("drop", anchored);
        Game().ProcessComponentInteraction(Obj("drop"));
    }
    // Keeps only events whose id starts with "hit", so others, such as "open" or one with an empty
    // id, do not count as collisions.
    std::vector<std::string> Hits(std::string_view label) const {
        std::vector<std::string> hits;
        for (const std::string& call : CallsStarting(std::string(label) + ".got:hit")) hits.push_back(call);
        return hits;
    }
};

TEST_F(Collision, ATargetInTheColumnFiresOnlyOnceTheAreasOverlap) {
    MoveTo("near", {0, -100});
    // Same x as the target but 400 units above it: in the column, yet not overlapping.
    DropAt({0, 300});
    RunFrames(3);
    EXPECT_THAT(Hits("drop"), IsEmpty());
    // the task stays pending; something brings the two together later
    MoveTo("drop", {0, -60});
    RunFrames(1);
    EXPECT_THAT(Hits("drop"), ElementsAre("drop.got:hit_near@Internal"));
    // The trigger belongs to the dropped object here, so the target gets it directly and then once
    // more from the broadcast, which the sender itself does not note.
    EXPECT_THAT(Hits("near"), ElementsAre("near.got:hit_near@Internal", "near.got:hit_near@Global"));
    // one collision per task
    Calls().clear();
    // The two still overlap, so a task left alive would fire again.
    RunFrames(2);
    EXPECT_THAT(Hits("drop"), IsEmpty());
}

TEST_F(Collision, ATargetOutsideTheColumnAtTheDropIsNeverTested) {
    MoveTo("near", {300, -100});
    DropAt({0, 300});
    RunFrames(1);
    // Now exactly on the dropped object. Only the choice of candidates at the drop can keep this
    // from being a hit.
    MoveTo("near", {0, 300});
    RunFrames(2);
    EXPECT_THAT(Hits("drop"), IsEmpty());
}

TEST_F(Collision, TheNearCandidateIsTestedFirstAndItsTriggerWins) {
    // far (registered first) overlaps at a centre distance of 130, near at 0
    MoveTo("far", {0, -230});
    MoveTo("near", {0, -100});
    DropAt({0, -100});
    RunFrames(1);
    EXPECT_THAT(Hits("drop"), ElementsAre("drop.got:hit_near@Internal"));
    // The far object notes the broadcast but nothing Internal, so it took no part in the collision
    // although it overlapped too.
    EXPECT_THAT(Hits("far"), ElementsAre("far.got:hit_near@Global"));
}

TEST_F(Collision, ACandidateSwitchedOnAfterTheDropTakesPartFromThen) {
    MoveTo("lid", {0, -100});
    DropAt({0, -100});
    // The lid overlaps from the start but is switched off. It has to stay a candidate through
    // these frames for the hit below to happen without a second drop.
    RunFrames(2);
    EXPECT_THAT(Hits("drop"), IsEmpty());
    Comp("drop").Send(BaseSenderEv("open"));
    RunFrames(1);
    EXPECT_THAT(Hits("drop"), ElementsAre("drop.got:hit_lid@Internal"));
}

TEST_F(Collision, TheTargetsTriggerFiresWhenTheDroppedColliderHasNone) {
    MoveTo("bin", {0, -100});
    DropAt({0, -100});
    RunFrames(1);
    // straight to the dropped object as its own, then broadcast from the bin
    EXPECT_THAT(Hits("drop"), ElementsAre("drop.got:hit_bin@Internal", "drop.got:hit_bin@Global"));
    EXPECT_THAT(Hits("bin"), ElementsAre("bin.got:hit_bin@Internal"));
}

TEST_F(Collision, ATriggerWithoutIdsReachesOnlyTheOtherParty) {
    MoveTo("quiet", {0, -100});
    DropAt({0, -100});
    RunFrames(1);
    // Looks at all calls instead of Hits(), which would leave out the empty id. There is no
    // broadcast and nothing for the object that owns the trigger.
    EXPECT_THAT(Calls(), ElementsAre("drop.got:@Internal"));
    RunFrames(1);
    EXPECT_EQ(Calls().size(), 1u);  // the task found its collision and went
}

TEST_F(Collision, AnObjectHungUnderItsTargetIsNoLongerTestedAgainstIt) {
    MoveTo("stand", {0, -100});
    DropAt({0, -100});
    RunFrames(1);
    EXPECT_THAT(Hits("drop"), ElementsAre("drop.got:hit_hook@Internal"));
    Obj("drop").SetParent(&Obj("hook"));
    Calls().clear();
    // Not DropAt: that would set an anchored position, which now counts from the hook, and could
    // move the object off its target. The test needs a new task for the object where it hangs.
    Game().ProcessComponentInteraction(Obj("drop"));
    RunFrames(2);
    EXPECT_THAT(Hits("drop"), IsEmpty());
}

TEST_F(Collision, AnObjectInActionIsPassedOverUntilItRests) {
    MoveTo("near", {0, -100});
    DropAt({0, -100});
    // Set after the drop, so the task already exists. It must wait and not be thrown away, as the
    // hit after the flag is cleared shows.
    Obj("drop").IsInAction = true;
    RunFrames(2);
    EXPECT_THAT(Hits("drop"), IsEmpty());
    Obj("drop").IsInAction = false;
    RunFrames(1);
    EXPECT_THAT(Hits("drop"), ElementsAre("drop.got:hit_near@Internal"));
}

TEST_F(Collision, AnObjectReportedProcessedByAnotherControllerLosesItsTasks) {
    MoveTo("near", {0, -100});
    DropAt({0, 300});
    // Dropped twice, so that the report below has to clear everything pending for the object; one
    // surviving task would produce a hit.
    DropAt({0, 300});
    RunFrames(1);
    auto* ground = Game().GetComponentController<Pavrel::Pretend::PtdGroundController>();
    ASSERT_NE(ground, nullptr);
    // The report names a single component, yet it is the object owning it whose tasks must go.
    Game().OnComponentProcessed(*ground, *Obj("drop").ComponentSystem().Components[0]);
    MoveTo("drop", {0, -100});
    RunFrames(2);
    EXPECT_THAT(Hits("drop"), IsEmpty());
}

TEST_F(Collision, RuntimeAreasAreMadeAtTheTopBottomOrCentreOfTheirReference) {
    const auto& areas = Obj("gen").GetNode().GetBehaviour<PtdCollider>()->Colliders();
    // Stops the test on a wrong count, which also keeps the loop below within the three expected
    // entries. The collider without a reference gets an error and no entry.
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "runtime collider lost has no reference"));
    struct Expected {
        const char* id;
        Vec2 position, size;
    };
    const Expected expected[] = {{"top", {0, 50}, {120, 100}}, {"bottom", {0, -50}, {120, 100}},
                                 {"middle", {0, 0}, {60, 50}}};
    for (size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(areas[i].m_id, expected[i].id);
        ASSERT_NE(areas[i].m_area.Get(), nullptr);
        const Platform::Node& node = *areas[i].m_area;
        EXPECT_EQ(node.Name(), expected[i].id);
        // Each area is a new node hung under the collider's own object, so the positions compared
        // next are relative to "gen".
        EXPECT_EQ(node.Parent(), &NodeAt("Canvas/Main/gen"));
        EXPECT_EQ(node.GetRect().AnchoredPosition(), expected[i].position);
        EXPECT_EQ(node.GetRect().Size(), expected[i].size);
    }
}

}  // namespace
