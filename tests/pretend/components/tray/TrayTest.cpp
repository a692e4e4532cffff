/*
 * Swipes across scrollable trays and checks how far they move, and which swipes move them at all.
 * A swipe on an object reaches the tray while the object hangs in it, unless the tray is blocked
 * for its children, and stops doing so once a drag has taken the object out. Scrolling is read
 * from the node's x, which starts at 0 and falls as the content moves left. Because a tray glides
 * on after the release, tests let it settle before they compare a resting place.
 */
#include <gtest/gtest.h>

#include "pretend/components/tray/PtdScrollable.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using Platform::Vec2;

namespace {

// tray.json on a 540 x 960 screen: a tray 1400 wide across the middle (x limits
// -800 ... 0) holding cherry (screen x 70, no drag), star (270, drag and stay) and
// heart (470, drag and snap back); a shelf at y 180 whose candle (270) may not
// scroll it; a crate at y 880 with its limits the wrong way round.
class Tray : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("tray");
    }
    float TrayX() const { return NodeAt("Canvas/Main/tray").GetRect().AnchoredPosition().x; }
    float ShelfX() const { return NodeAt("Canvas/Main/shelf").GetRect().AnchoredPosition().x; }
    // 90 frames are a second and a half, time for a glide to die out.
    void Settle() { RunFrames(90); }
};

TEST_F(Tray, ASwipeOnTheBackgroundScrollsTheTrayWithAGlideWithinItsLimits) {
    Drag({170, 480}, {20, 480}, 3);
    const float released = TrayX();
    EXPECT_NEAR(released, -100.0f, 5.0f)
        << "the first move begins the drag, the other two move the tray, each once";
    Settle();
    EXPECT_LT(TrayX(), released) << "it glides on";
    // starting where the tray still is when it nears its end
    for (int i = 0; i < 12; ++i) Drag({150, 480}, {10, 480}, 4);
    // Checked frame by frame, so that running past the limit and coming back would show too.
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        ASSERT_GE(TrayX(), -800.0f);
    }
    EXPECT_EQ(TrayX(), -800.0f);
    // Of the four 35-unit steps in a swipe three move the tray, by 105 units, so twelve swipes
    // cover more than the 800 units between the limits even without a glide.
    for (int i = 0; i < 12; ++i) Drag({20, 480}, {160, 480}, 4);
    Settle();
    EXPECT_EQ(TrayX(), 0.0f);
}

TEST_F(Tray, ASwipeOnAnObjectStillInTheTrayScrollsIt) {
    Drag({70, 480}, {70 - 150, 480}, 3);
    EXPECT_NEAR(TrayX(), -100.0f, 5.0f);
    EXPECT_EQ(Obj("cherry").Parent(), &Obj("tray"));
}

TEST_F(Tray, ATapOrAMoveWithinTwentyPixelsIsNeverASwipe) {
    Tap({170, 480});
    Drag({170, 480}, {155, 480}, 3);
    Settle();
    EXPECT_EQ(TrayX(), 0.0f);
}

TEST_F(Tray, AnObjectTakenOutOfTheTrayNoLongerScrollsIt) {
    Drag({270, 480}, {270, 800}, 6);
    RunFrames(2);
    ASSERT_EQ(Obj("star").Parent(), nullptr) << "dragged out, it stays where it was dropped";
    const Vec2 star = Obj("star").RootTransform().Position().XY();
    Drag(star, star + Vec2{-200, 0}, 4);
    Settle();
    EXPECT_EQ(TrayX(), 0.0f);
    EXPECT_LT(Obj("star").RootTransform().Position().x, star.x) << "the drag itself still moves it";
}

TEST_F(Tray, AnObjectThatSnapsBackIntoTheTrayScrollsItAgain) {
    const auto& cells = Comp<PtdScrollable>("tray").Cells();
    ASSERT_EQ(cells.size(), 3u) << "one cell per object in the tray, the tray's own excluded";
    Pointer(Platform::RawPointer::Type::Down, {470, 480});
    // The steps run from y = 520 to 800 and leave the finger down, so the cell is looked at while
    // the drag still goes on.
    for (int y = 520; y <= 800; y += 70) Pointer(Platform::RawPointer::Type::Move, {470, float(y)});
    EXPECT_FALSE(cells[2]->IsForwarding()) << "lifted out of the tray by its drag";
    Pointer(Platform::RawPointer::Type::Up, {470, 800});
    RunFrames(20);
    ASSERT_EQ(Obj("heart").Parent(), &Obj("tray"));
    // The cell gets one more frame after the heart's return before it has to forward again.
    RunFrames(1);
    EXPECT_TRUE(cells[2]->IsForwarding());
}

TEST_F(Tray, AChildBlockedTrayScrollsOnlyFromItsOwnBackground) {
    Drag({270, 180}, {70, 180}, 4);
    Settle();
    EXPECT_EQ(ShelfX(), 0.0f);
    EXPECT_LT(Obj("candle").RootTransform().Position().x, 270.0f) << "the candle's own drag moved it";
    Drag({170, 180}, {20, 180}, 3);
    EXPECT_NEAR(ShelfX(), -100.0f, 5.0f);
}

TEST_F(Tray, LimitsTheWrongWayRoundAreReportedAndTheTrayStaysPut) {
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "tray: Canvas/Main/crate: m_limit:"));
    Drag({170, 880}, {20, 880}, 4);
    Settle();
    EXPECT_EQ(NodeAt("Canvas/Main/crate").GetRect().AnchoredPosition().x, 0.0f);
}

}  // namespace
