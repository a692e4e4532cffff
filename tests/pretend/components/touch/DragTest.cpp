/*
 * Plays finger and mouse drags against pretend scenes and checks where the dragged objects end up.
 * A test sends pointer input, usually one event per frame through the TouchPlay helpers, and then
 * reads the object's position, parent and IsInAction flag, plus the events noted by the probe
 * "ear". The noted calls are shared state, so they are cleared once the scene has loaded and again
 * wherever a test wants a fresh list. Expected positions allow for the 6 units spent on beginning
 * a drag, by which the object trails the finger.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/input/WindowInput.h"
#include "tests/pretend/components/touch/TouchPlay.h"

using Platform::Vec2;
using PretendTesting::Calls;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

class Drags : public PretendTesting::TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        Load("drag");
        // Drops whatever was noted while the scene loaded, so that Heard() lists only what the
        // test itself causes.
        Calls().clear();
    }
    void SendFromEar(const std::string& eventId) {
        Comp("ear").Send(Pavrel::Pretend::BaseSenderEv("ear", eventId));
    }
    // For positions reached by adding up moves or by a glide, where float rounding can show. Tests
    // that claim an object did not move at all compare with EXPECT_EQ or EXPECT_FLOAT_EQ instead.
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }
};

TEST_F(Drags, APickedUpObjectLeavesItsParentWithoutJumpingAndFollowsTheFinger) {
    Pavrel::Pretend::PtdObject& crate = Obj("crate");
    ASSERT_EQ(crate.Parent(), &Obj("shelf"));
    // The root position does not depend on the parent, so it can be compared across the change of
    // parent; an anchored position could not.
    const Platform::Vec3 before = crate.RootTransform().Position();
    const Vec2 begun = Grab({-150, 350});
    EXPECT_EQ(crate.Parent(), nullptr);
    EXPECT_EQ(crate.GetNode().Parent(), &NodeAt("Canvas/Main"));
    EXPECT_EQ(NodeAt("Canvas/Main").Children().back().get(), &crate.GetNode()) << "drawn on top";
    EXPECT_EQ(crate.RootTransform().Position(), before);
    EXPECT_TRUE(crate.IsInAction);
    MoveTo({-100, 300});
    // The drag began at (-144, 350), so the crate moves by (44, -50) and ends at (-106, 300).
    ExpectNear(PosOf("crate"), Vec2{-150, 350} + (Vec2{-100, 300} - begun));
    Release({-100, 300});
    EXPECT_FALSE(crate.IsInAction);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:lift@Global", "ear.got:put@Global"));
}

TEST_F(Drags, ScreenPixelsBecomeCanvasUnitsOfAScaledRoot) {
    Restart("drag_scaled");
    // reference 270 x 480 on a 540 x 960 screen: scale 2, canvas (0, 0) at screen (270, 480)
    m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Down, 0, {270, 480}});
    m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Move, 0, {276, 480}});
    m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Move, 0, {306, 480}});
    m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Move, 0, {316, 480}});
    // All four pointer events are handled in this one frame. The drag begins at x 276 and ends at
    // 316, and 40 pixels at scale 2 make the 20 units expected below.
    RunFrames(1);
    ExpectNear(PosOf("crate"), {20, 0});
}

TEST_F(Drags, BothAxisLocksMoveOnlyHorizontallyAndTheBorderStopsTheObject) {
    // The finger also goes up by 50, which the locked axis has to ignore. The slider stops near x
    // 55, short of its border, so the second drag still has room to run into it.
    DragTo({0, 180}, {60, 230});
    EXPECT_FLOAT_EQ(PosOf("slider").y, 180);
    EXPECT_GT(PosOf("slider").x, 20);
    DragTo(PosOf("slider"), {260, 180});
    // Without the border the slider would end 6 units behind the finger, at x 254.
    ExpectNear(PosOf("slider"), {75, 180});
}

TEST_F(Drags, AFingerLeavingTheScreenPastACornerLeavesTheObjectInsideItsBorder) {
    Grab({100, 350});
    MoveTo({140, 390});
    MoveTo({900, 900});  // far off the screen, up and right
    ExpectNear(PosOf("puck"), {180, 430});
    // Straight from one extreme to the other, so both corners of the allowed area, (20, 270) and
    // (180, 430), are checked within a single drag.
    MoveTo({-900, -900});
    ExpectNear(PosOf("puck"), {20, 270});
    Release({-900, -900});
}

TEST_F(Drags, ASnapBackReturnsHomeInAStraightLineAndCannotBePickedUpOnTheWay) {
    Grab({-180, 50}, {0, -1});
    MoveTo({-180, -30});
    // Read before the release, because the return starts there. The drag began at y 44 and went
    // down 74 units, so this is (-180, -24) and the halfway point below is (-180, 13).
    const Vec2 released = PosOf("homer");
    Release({-180, -30});
    EXPECT_TRUE(Obj("homer").IsInAction);
    RunFrames(15);  // a quarter second of the half-second return
    const Vec2 mid = PosOf("homer");
    ExpectNear(mid, released + (Vec2{-180, 50} - released) * 0.5f);
    // a sideways drag on the way does not move it off its line (its end restarts the return)
    Grab(mid, {1, 0});
    MoveTo(mid + Vec2{60, 0});
    EXPECT_FLOAT_EQ(PosOf("homer").x, -180);
    Release(mid + Vec2{60, 0});
    // 40 frames are two thirds of a second, enough for a whole half-second return counted from the
    // release just above.
    RunFrames(40);
    ExpectNear(PosOf("homer"), {-180, 50});
    EXPECT_FALSE(Obj("homer").IsInAction);
    EXPECT_EQ(Obj("homer").GetNode().Parent(), &NodeAt("Canvas/Main")) << "home without a parent object";
}

TEST_F(Drags, TouchingADropTargetEndsTheDragThereUntilTheSnapBackEvent) {
    Grab({-180, -120});
    for (float x = -150; x <= 120; x += 30) MoveTo({x, -120});
    // Both events are heard while the finger is still down: contact with the target ends the drag,
    // not the release.
    EXPECT_THAT(Heard(), ElementsAre("ear.got:drop_plate@Global", "ear.got:stamp_end@Global"));
    const Vec2 dropped = PosOf("stamp");
    MoveTo({200, 0});
    Release({200, 0});
    EXPECT_EQ(PosOf("stamp"), dropped) << "the finger no longer moves it";
    DragTo(dropped, {0, 0});
    EXPECT_EQ(PosOf("stamp"), dropped) << "locked until sent home";
    SendFromEar("home");
    RunFrames(20);
    // Anchored positions are relative to the parent. The stamp is back under the pad, so (0, 0) is
    // the pad's own place, which the finger finds at (-180, -120) on the canvas.
    ExpectNear(PosOf("stamp"), {0, 0});
    EXPECT_EQ(Obj("stamp").Parent(), &Obj("pad"));
    DragTo({-180, -120}, {-180, -20});
    EXPECT_NE(PosOf("stamp"), (Vec2{0, 0})) << "unlocked once home";
}

struct DropCase {
    const char* id;
    Vec2 from;
    Vec2 to;
    // the event heard, and where the object rests a second later
    const char* heard;
    // True if the object must stay exactly where it was let go, false if it must have glided back
    // to its place under the desk.
    bool restsWhereReleased;
};

class Drops : public Drags, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drops, AReleaseOnOrBesideTheTargetSendsItsEvent) {
    const DropCase& c = GetParam();
    DragTo(c.from, c.to);
    // Only meaningful for objects that stay. One that goes home is already back under its parent
    // here, so its position is no longer in canvas units.
    const Vec2 released = PosOf(c.id);
    RunFrames(60);
    EXPECT_THAT(Heard(), ElementsAre(c.heard));
    // The desk's origin lies at (-180, -300) on the canvas, so an object taken from (-180, -400)
    // rests at (0, -100) under it.
    if (c.restsWhereReleased)
        EXPECT_EQ(PosOf(c.id), released);
    else
        ExpectNear(PosOf(c.id), {0, c.from.y + 300});
    EXPECT_FALSE(Obj(c.id).IsInAction);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Drops,
    ::testing::Values(DropCase{"letter_stay", {-180, -300}, {-60, -250}, "ear.got:miss@Global", true},
                      DropCase{"letter_home", {-180, -400}, {-60, -250}, "ear.got:miss@Global", false},
                      DropCase{"letter_stay", {-180, -300}, {150, -300}, "ear.got:hit@Global", true}));

TEST_F(Drags, AFailedDropGoesBackUnderItsParentAndGlidesHomeInItsTime) {
    DragTo({-180, -400}, {-60, -250});
    EXPECT_EQ(Obj("letter_home").Parent(), &Obj("desk"));
    EXPECT_EQ(Obj("letter_home").GetNode().Parent(), &NodeAt("Canvas/Main/desk"));
    // Brackets a glide of half a second, about 30 frames: still under way after 28, finished after
    // 32.
    RunFrames(28);
    EXPECT_TRUE(Obj("letter_home").IsInAction);
    RunFrames(4);
    ExpectNear(PosOf("letter_home"), {0, -100});
    EXPECT_FALSE(Obj("letter_home").IsInAction);
}

TEST_F(Drags, RubsCountOnePerTweenRunUpToTheMaximumAndAResetStartsAgain) {
    // One rub is a drag across the dish and back. The wait between lets the tween finish, since a
    // crossing during a running tween is not counted again.
    auto rub = [&] {
        DragTo({-180, 200}, {40, 200});
        RunFrames(20);  // the dish's rub tween ends
        DragTo({40, 200}, {-180, 200});
    };
    rub();
    rub();
    rub();
    rub();
    // Four rubs against a maximum of three: the exact list shows that the fourth adds no further
    // count and that the end is reported once.
    EXPECT_THAT(Heard(), ElementsAre("ear.got:rub1@Global", "ear.got:rub2@Global", "ear.got:rub3@Global",
                                     "ear.got:rubbed_out@Global"));
    Calls().clear();
    SendFromEar("reset_rub");
    rub();
    // Contains rather than ElementsAre, as only the restart of the count matters here, not what
    // else the ear noted after the reset.
    EXPECT_THAT(Heard(), Contains("ear.got:rub1@Global"));
}

TEST_F(Drags, MissingTargetsAndTweensAreAuthoringErrorsAndThoseObjectsDoNotMove) {
    EXPECT_TRUE(
        HasExactLine(Platform::LogLevel::Error, "drag: Canvas/Main/lost: m_dropTarget: no drop target rect"));
    EXPECT_TRUE(
        HasExactLine(Platform::LogLevel::Error,
                     "drag: Canvas/Main/blind: m_onCollidingTweenId: the target has no tween \"tw_none\" "
                     "to play on a rub"));
    // Both drags go well past the 20 units at which an object starts to follow, so staying put
    // cannot be due to a drag that was too short.
    DragTo({200, 50}, {200, 120});
    DragTo({200, -30}, {150, -30});
    EXPECT_EQ(PosOf("lost"), (Vec2{200, 50}));
    EXPECT_EQ(PosOf("blind"), (Vec2{200, -30}));
}

TEST_F(Drags, TheWindowLosingTheFocusMidDragEndsItAsAReleaseWhereTheMouseWas) {
    Platform::WindowInput window;
    window.SetSizes({540, 960}, {540, 960});
    // SDL_Event is a union, so the coordinates must go into the member that belongs to the event
    // type. Each event gets its own frame.
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        window.Handle(e, *m_engine);
        RunFrames(1);
    };
    // the crate's centre, counted from the window's top left
    mouse(SDL_MOUSEBUTTONDOWN, 120, 129);
    // SDL counts y downwards while the screen's y runs upwards: canvas (-150, 350) is screen (120,
    // 830), and 959 - 830 gives row 129. This move of 6 pixels begins the drag, the next one
    // carries the crate.
    mouse(SDL_MOUSEMOTION, 126, 129);
    mouse(SDL_MOUSEMOTION, 160, 129);
    ASSERT_TRUE(Obj("crate").IsInAction);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No button-up is sent and the focus event carries no position, so the release has to come
    // from the window input's own memory of the mouse.
    window.Handle(focus, *m_engine);
    RunFrames(1);
    EXPECT_FALSE(Obj("crate").IsInAction);
    EXPECT_THAT(Heard(), ElementsAre("ear.got:lift@Global", "ear.got:put@Global"));
}

TEST_F(Drags, AnObjectHiddenMidDragIsLetGoAtTheRelease) {
    Grab({-150, 350});
    MoveTo({-100, 350});
    Obj("crate").GetNode().SetActive(false);
    Release({-100, 350});
    EXPECT_FALSE(Obj("crate").IsInAction);
    Obj("crate").GetNode().SetActive(true);
    const Vec2 at = PosOf("crate");
    // The crate has no parent object now, so its anchored position can serve as a finger position.
    // It should follow for 54 of the 60 units, which leaves a margin over the 40 checked below.
    DragTo(at, at + Vec2{0, -60});
    EXPECT_LT(PosOf("crate").y, at.y - 40) << "it can be picked up again";
}

TEST_F(Drags, EachFingerDragsItsOwnObjectAndASecondFingerCannotTakeOne) {
    Grab({-150, 350}, {1, 0}, 1);
    Grab({-180, 50}, {1, 0}, 2);
    // a third finger on the crate that the first one holds
    Grab({-150, 350}, {0, -1}, 3);
    MoveTo({-150, 250}, 3);
    Release({-150, 250}, 3);
    EXPECT_TRUE(Obj("crate").IsInAction) << "the first drag goes on";
    MoveTo({-100, 350}, 1);
    MoveTo({-120, 50}, 2);
    // Fingers 1 and 2 began at x -144 and -174, so the objects move 44 and 54 units. Had the third
    // finger counted, the crate's y would have changed as well.
    ExpectNear(PosOf("crate"), {-106, 350});
    ExpectNear(PosOf("homer"), {-126, 50});
    Release({-100, 350}, 1);
    EXPECT_FALSE(Obj("crate").IsInAction);
    EXPECT_TRUE(Obj("homer").IsInAction) << "still held by the second finger";
    Release({-120, 50}, 2);
    // A single lift, although two fingers pressed on the crate.
    EXPECT_THAT(CallsStarting("ear.got:lift"), ElementsAre("ear.got:lift@Global"));
}

}  // namespace
