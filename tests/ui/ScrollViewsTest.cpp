/*
 * Drags a strip and a panel of the fixture scene with simulated pointer moves and compares where
 * they come to rest with positions worked out from the widths and the finger's path. A drag is
 * four equal moves, of which the first only begins it, so content travels three quarters of the
 * finger's way.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "tests/ui/UiScenePlay.h"
#include "ui/UIScrollable.h"

using Platform::Vec2;

namespace {

// scroll.json on a 540 x 960 screen (canvas scale 1): a strip 3000 wide across the
// middle, a draggable panel below it with a sibling drawn after it, a masked window.
class ScrollViews : public UiTesting::UiScenePlay {
protected:
    void SetUp() override {
        UiScenePlay::SetUp();
        Load("scroll");
        RunFrames(1);
    }
    float StripX() const { return NodeAt("Canvas/strip").GetRect().AnchoredPosition().x; }
};

TEST_F(ScrollViews, AWideStripGetsItsRangeFromTheReferenceAndStartsAtItsLeftEnd) {
    // half = |3000 - 540| / 2
    auto& strip = Behaviour<Pavrel::UI::UIScrollable>("Canvas/strip");
    EXPECT_EQ(strip.Left(), 1230.0f);
    EXPECT_EQ(strip.Right(), 1230.0f);
    // A positive x shifts the strip right and brings its left end into view; positions run from
    // Left() down to -Right().
    EXPECT_EQ(StripX(), 1230.0f);
}

TEST_F(ScrollViews, TheStripFollowsTheFingerWithinItsRangeAndStopsWhenItLifts) {
    Drag({270, 480}, {470, 480});
    EXPECT_EQ(StripX(), 1230.0f) << "already at its left end";
    Drag({470, 480}, {70, 480});
    const float x = StripX();
    EXPECT_EQ(x, 1230.0f - 300.0f) << "the first of the four moves begins the drag; the other three move it";
    RunFrames(30);
    EXPECT_EQ(StripX(), x) << "no glide";
    // Each drag moves the strip 360 left, and 2160 remain from 930 to -1230, so six are enough and
    // the last two push against the end.
    for (int i = 0; i < 8; ++i) Drag({500, 480}, {20, 480});
    EXPECT_EQ(StripX(), -1230.0f);
}

TEST_F(ScrollViews, AChangedScreenWidthComputesTheRangeAgainAndReturnsToTheLeftEnd) {
    // Moves the strip off its left end first, so that the return can be seen.
    Drag({470, 480}, {70, 480});
    m_engine->SetScreenSize({1080, 960});
    RunFrames(2);
    auto& strip = Behaviour<Pavrel::UI::UIScrollable>("Canvas/strip");
    // Read from the canvas, as its width in canvas units need not equal the screen's pixels.
    const float rootWidth = NodeAt("Canvas").GetRect().Size().x;
    ASSERT_GT(rootWidth, 540.0f);
    EXPECT_FLOAT_EQ(strip.Left(), (3000.0f - rootWidth) / 2.0f);
    EXPECT_EQ(StripX(), strip.Left());
}

TEST_F(ScrollViews, ADraggedPanelFollowsTheFingerAndComesToTheFront) {
    Platform::Node& panel = NodeAt("Canvas/panel");
    ASSERT_LT(panel.SiblingIndex(), NodeAt("Canvas/cover").SiblingIndex());
    // the first move begins the drag; the three after it are beyond the threshold
    Drag({270, 180}, {370, 230});
    // The finger moves (25, 12.5) per step; three steps carry the panel from (0, -300) to (75,
    // -262.5).
    EXPECT_EQ(panel.GetRect().AnchoredPosition(), (Vec2{75, -262.5f}));
    EXPECT_EQ(panel.SiblingIndex(), int(NodeAt("Canvas").ChildCount()) - 1);
}

TEST_F(ScrollViews, AMaskClipsItsChildrenToItsImageOnceItStarts) {
    const Platform::Node& window = NodeAt("Canvas/window");
    ASSERT_TRUE(window.shapeMask.has_value());
    EXPECT_TRUE(window.shapeMask->enabled);
}

}  // namespace
