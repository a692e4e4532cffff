/*
 * Drops objects on areas and sends attach events, then checks where each object hangs, which
 * events were heard and what its record keeps. A placed object has a parent node in the scene tree
 * and a parent object, and the two may change at different times. Its placement is saved under
 * "collider_area" for a stick or "stick_to_other" for an attach. Some tests save and restart to
 * see the placement rebuilt from that record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;
using ::testing::ElementsAre;

namespace {

// A cake whose top area (root (0, -150), 200 x 20) catches a cherry that centres
// on it and a plum that slides down before it hangs there; a hook to attach to.
class StickAttach : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("stick");
        Calls().clear();
    }
    // The ear is the sender and also the listener, so an event sent this way appears in Heard() as
    // well, with the scope Internal.
    void SendFromEar(const std::string& eventId) {
        Comp("ear").Send(Pavrel::Pretend::BaseSenderEv("ear", eventId));
    }
    std::string Saved(std::string_view id, std::string_view key) {
        std::string value;
        return Obj(id).ObjectData()->TryGetString(key, value) ? value : "(none)";
    }
    Platform::Node* ParentNode(std::string_view id) { return Obj(id).GetNode().Parent(); }
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }
};

TEST_F(StickAttach, ACentredStickSlidesTheColliderAreaToTheOffsetInTheDefaultTime) {
    DragTo({-150, 200}, {6, -120});
    RunFrames(1);  // the collision check
    EXPECT_EQ(ParentNode("cherry"), &NodeAt("Canvas/Main/cake/top"));
    EXPECT_EQ(Obj("cherry").Parent(), &Obj("cake"));
    EXPECT_EQ(Saved("cherry", "collider_area"), "cake_top");
    EXPECT_TRUE(Obj("cherry").IsInAction);
    // Together with the frame of the collision check this makes 11, one short of the 12 in 0.2 s.
    // Three more frames take it past the end.
    RunFrames(10);
    EXPECT_THAT(CallsStarting("ear.got:stuck"), ElementsAre()) << "0.2 s, not the authored 0";
    RunFrames(3);
    // The drop was 6 units off the middle, yet the cherry ends at the authored offset, counted
    // from the area it now hangs in.
    ExpectNear(PosOf("cherry"), {-10, 50});
    EXPECT_FALSE(Obj("cherry").IsInAction);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:landed@Global", "ear.got:stuck@Global"))
        << "only the first matching record acts";
}

TEST_F(StickAttach, AnOffsetStickRehangsOnlyWhenItsSlideEndsButSavesAtOnce) {
    Grab({150, 200}, {0, -1});
    for (float y = 170; y > -130; y -= 30) MoveTo({150, y});
    MoveTo({150, -130});
    MoveTo({50, -130});
    const Vec2 landed = PosOf("plum");
    Release({150, -130});
    // The object's parent changes at the landing, while its node stays under Main until the slide
    // is over.
    EXPECT_EQ(ParentNode("plum"), &NodeAt("Canvas/Main"));
    EXPECT_EQ(Obj("plum").Parent(), &Obj("cake"));
    // Saving in the middle of the slide shows that the record already holds the final placement,
    // so leaving the game at this moment would not lose it.
    Game().Save();
    const auto& record = Obj("plum").ObjectData();
    std::string parent;
    record->TryGetString("parent", parent);
    EXPECT_EQ(parent, "cake");
    EXPECT_EQ(Saved("plum", "collider_area"), "cake_top");
    RunFrames(19);
    EXPECT_EQ(ParentNode("plum"), &NodeAt("Canvas/Main/cake/top"));
    // The plum has a new parent node by now, so its height is measured from Main to be comparable
    // with the one noted before the release: it slid down 20 units.
    EXPECT_NEAR(Obj("plum").RootTransform().Position().y - NodeAt("Canvas/Main").GetRect().Position().y,
                landed.y - 20, 0.01f);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:landed@Global", "ear.got:stuck@Global"));
}

TEST_F(StickAttach, AnAttachByAPatternSavesThePatternAndHangsThereAgainNextRun) {
    // No frame is run before the checks, so the attach has to take effect within the send itself.
    SendFromEar("hang_now");
    EXPECT_EQ(ParentNode("plum"), &NodeAt("Canvas/Main/hook/peg"));
    EXPECT_EQ(Obj("plum").Parent(), &Obj("hook"));
    EXPECT_EQ(Saved("plum", "stick_to_other"), "hang");
    EXPECT_THAT(Heard(), ElementsAre("ear.got:hang_now@Internal", "ear.got:hung@Global"));
    const Vec2 placed = PosOf("plum");
    Game().Save();
    Restart("stick");
    EXPECT_EQ(ParentNode("plum"), &NodeAt("Canvas/Main/hook/peg"));
    EXPECT_EQ(Obj("plum").Parent(), &Obj("hook"));
    ExpectNear(PosOf("plum"), placed);
}

TEST_F(StickAttach, TheLaterOfAStickAndAnAttachIsTheOnePlacementKept) {
    SendFromEar("hang");
    // hung on the peg where it was, it is dragged from there onto the cake
    DragTo({150, 200}, {6, -130});
    RunFrames(25);
    // The two keys exclude each other: sticking to the cake removes the attach's key, and the
    // attach below removes the stick's. If both stayed, a restart would find two places for one
    // object.
    EXPECT_EQ(Saved("plum", "collider_area"), "cake_top");
    EXPECT_EQ(Saved("plum", "stick_to_other"), "(none)");
    SendFromEar("hang");
    EXPECT_EQ(Saved("plum", "stick_to_other"), "hang");
    EXPECT_EQ(Saved("plum", "collider_area"), "(none)");
}

TEST_F(StickAttach, AStuckToppingIsBackOnTheCakeInTheNextRun) {
    DragTo({-150, 200}, {6, -120});
    // Longer than the slide of 12 frames, so the cherry is at rest when it is saved.
    RunFrames(20);
    Game().Save();
    Restart("stick");
    EXPECT_EQ(ParentNode("cherry"), &NodeAt("Canvas/Main/cake/top"));
    EXPECT_EQ(Obj("cherry").Parent(), &Obj("cake"));
    ExpectNear(PosOf("cherry"), {-10, 50});
}

TEST_F(StickAttach, AnAttachRecordWithoutAnAreaIsAnAuthoringError) {
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "stick: Canvas/Main/broken: m_attachEvs[0].m_parentArea: no area to hang into"));
}

}  // namespace

namespace {

// A tart whose own stick component takes the figs dropped on its top area.
TEST_F(StickAttach, AStickOnTheLandingObjectPlacesEachDroppedObjectAndKeepsItInItsRecord) {
    DragTo({-220, 100}, {-190, -330});
    // The second fig lands while the first one's slide may still be running. The tart's stick ends
    // that slide at once instead of dropping it, so fig_1 already hangs in its place.
    DragTo({-80, 100}, {-110, -330});
    EXPECT_EQ(ParentNode("fig_1"), &NodeAt("Canvas/Main/tart/top")) << "the first slide was finished";
    EXPECT_FALSE(Obj("fig_1").IsInAction);
    EXPECT_TRUE(Obj("fig_2").IsInAction);
    // Long enough for the second fig's slide to end; the tart itself is not left in action either.
    RunFrames(61);
    EXPECT_EQ(ParentNode("fig_2"), &NodeAt("Canvas/Main/tart/top"));
    EXPECT_FALSE(Obj("fig_2").IsInAction);
    EXPECT_FALSE(Obj("tart").IsInAction);
    EXPECT_EQ(Saved("fig_1", "collider_area"), "tart_top");
    EXPECT_EQ(Saved("fig_2", "collider_area"), "tart_top");
    // The placement belongs to the object that was dropped, so the tart's own record stays without
    // it although the tart carries the component.
    EXPECT_EQ(Saved("tart", "collider_area"), "(none)");
    // One event for each fig, so the slide that was cut short also reported its end, and did so
    // once.
    EXPECT_THAT(CallsStarting("ear.got:fig_in"), ElementsAre("ear.got:fig_in@Global", "ear.got:fig_in@Global"));
}

}  // namespace
