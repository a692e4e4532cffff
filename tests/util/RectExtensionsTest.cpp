/*
 * Checks the rectangle helpers against a small scene whose numbers can be followed by hand. The
 * fixture puts a 400x100 box at (10, 20) under a node at (100, 50), and the tests move, turn or
 * resize that box and compare the results with these figures. GoogleTest builds a new fixture
 * object for each test, so a changed box does not leak into the next one. Screen points are in
 * pixels, each worth two canvas units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tests/common/TestEngine.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

using namespace Pavrel;
using Platform::Vec2;

namespace {
// A 1080x1920 canvas at scale 0.5 filling a 540x960 screen, with Main/box below it.
class RectFixture : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        Platform::Rect& c = canvas.GetRect();
        c.SetLocalScale({0.5f, 0.5f, 1});
        c.SetSizeDelta({1080, 1920});
        // The canvas covers 1080 * 0.5 = 540 by 1920 * 0.5 = 960 pixels, so its centre belongs at
        // (270, 480).
        c.SetAnchoredPosition({270, 480});
        main.GetRect().SetAnchoredPosition({100, 50});
        box.GetRect().SetSizeDelta({400, 100});
        box.GetRect().SetAnchoredPosition({10, 20});
    }
    // Members are initialised in the order they are declared, so the scene must stay first and
    // each parent must come before its child.
    Platform::Scene scene{"s", 0, false};
    Platform::Node& canvas = scene.CreateRoot("Canvas");
    Platform::Node& main = canvas.CreateChild("Main");
    Platform::Node& box = main.CreateChild("box");
    Platform::Rect& rt = box.GetRect();
};
}  // namespace

TEST_F(RectFixture, SetSizeKeepsThePivotPoint) {
    const Platform::Vec3 centre = rt.Position();
    RectExtensions::SetSize(rt, {200, 300});
    EXPECT_EQ(rt.Size(), (Vec2{200, 300}));
    EXPECT_NEAR(rt.Position().x, centre.x, 1e-3f);
    EXPECT_NEAR(rt.Position().y, centre.y, 1e-3f);

    // With the pivot in the lower left corner, that corner is the point that has to stay where it
    // is.
    rt.SetPivot({0, 0});
    const Vec2 lowerLeft = rt.OffsetMin();
    RectExtensions::SetSize(rt, {50, 60});
    EXPECT_EQ(rt.OffsetMin(), lowerLeft);
    EXPECT_EQ(rt.Size(), (Vec2{50, 60}));
}

TEST_F(RectFixture, SetMaxSizeShrinksOnlyWhenLarger) {
    RectExtensions::SetMaxSize(rt, 200);
    // Both sides shrink by the same factor, 200 / 400 = 0.5, so the height goes from 100 to 50 and
    // the proportions are kept.
    EXPECT_EQ(rt.Size(), (Vec2{200, 50}));
    RectExtensions::SetSize(rt, {150, 100});
    RectExtensions::SetMaxSize(rt, 200);
    EXPECT_EQ(rt.Size(), (Vec2{150, 100}));
}

TEST_F(RectFixture, RotationReadsWholeDegreesFromZeroTo360) {
    RectExtensions::SetRotation(rt, -90.0f);
    EXPECT_EQ(RectExtensions::Rotation(rt), 270.0f);
    main.GetRect().SetLocalEulerAngles({0, 0, 30});
    RectExtensions::SetRotation(rt, -90.0f);  // in world space: the parent's turn is taken off
    EXPECT_EQ(RectExtensions::Rotation(rt), 270.0f);
    // The local angle is -90 - 30 = -120 and may be negative; the range from 0 to 360 applies to
    // what Rotation returns.
    EXPECT_FLOAT_EQ(rt.LocalEulerAngles().z, -120.0f);
    RectExtensions::SetRotation(rt, 12.5f);
    EXPECT_EQ(RectExtensions::Rotation(rt), 12.0f);  // halves go to the even neighbour
    // 359.7 rounds up to 360, which is the same direction as 0 and is reported as 0.
    RectExtensions::SetRotation(rt, 359.7f);
    EXPECT_EQ(RectExtensions::Rotation(rt), 0.0f);
}

TEST_F(RectFixture, SetScaleZeroesDepthAndIgnoresNan) {
    RectExtensions::SetScale(rt, Vec2{2, 3});
    EXPECT_EQ(rt.LocalScale(), (Platform::Vec3{2, 3, 0}));
    // One NaN component rejects the whole vector: the valid 1 for y is not written either.
    RectExtensions::SetScale(rt, Vec2{std::nanf(""), 1});
    EXPECT_EQ(rt.LocalScale(), (Platform::Vec3{2, 3, 0}));
}

TEST_F(RectFixture, BoxesAgainstRootAndOthers) {
    EXPECT_EQ(RectExtensions::Rect(rt), (Box{10, 20, 400, 100}));
    EXPECT_EQ(RectExtensions::OffsetToRoot(rt), (Vec2{100, 50}));  // the canvas itself is not added
    EXPECT_EQ(RectExtensions::RectAgainstRoot(rt), (Box{110, 70, 400, 100}));
    EXPECT_EQ(RectExtensions::RectAgainstOther(rt, main.GetRect()), (Box{10, 20, 400, 100}));
    // A rect used as its own offset adds nothing. With Main as the offset, its position is added:
    // 10 + 100 = 110 and 20 + 50 = 70.
    EXPECT_EQ(RectExtensions::RectWithOffset(rt, rt), RectExtensions::Rect(rt));
    EXPECT_EQ(RectExtensions::RectWithOffset(rt, main.GetRect()), (Box{110, 70, 400, 100}));
}

TEST(RectExt, TouchingEdgesIntersect) {
    // Boxes 10 wide set 10 apart share an edge, and a shared edge counts as an overlap. Moving one
    // a further 0.01 parts them.
    EXPECT_TRUE(RectExt::Intersects({0, 0, 10, 10}, {10, 0, 10, 10}));
    EXPECT_FALSE(RectExt::Intersects({0, 0, 10, 10}, {10.01f, 0, 10, 10}));
    EXPECT_TRUE(RectExt::Intersects({0, 0, 10, 10}, {0, -10, 10, 10}));
}

TEST_F(RectFixture, ScreenPointsBecomeCanvasUnits) {
    // the screen centre is the canvas centre; the top right corner is half the canvas size
    EXPECT_EQ(RectExtensions::ScreenToAnchoredPos(canvas.GetRect(), {270, 480}), (Vec2{0, 0}));
    // Distance from the canvas centre divided by the scale: (540 - 270) / 0.5 = 540 and (960 -
    // 480) / 0.5 = 960.
    EXPECT_EQ(RectExtensions::ScreenToAnchoredPos(canvas.GetRect(), {540, 960}), (Vec2{540, 960}));
    EXPECT_EQ(RectExtensions::GetScaledPos(rt, {10, -4}), (Vec2{20, -8}));
    // This moves the box by the scaled amount rather than placing it there: 10 + 20 = 30 and 20 -
    // 8 = 12.
    RectExtensions::SetScaledPos(rt, {10, -4});
    EXPECT_EQ(rt.AnchoredPosition(), (Vec2{30, 12}));
    EXPECT_EQ(RectExtensions::CenterRootPoint(rt), (Vec2{540, 960}));
}

TEST_F(RectFixture, EdgesOfTheScreen) {
    // flush against the right edge: 540 - 200 = 340
    EXPECT_EQ(RectExtensions::AnchoredPosFromRoot(rt, {1, 0}, {0, 0}), (Vec2{340, 0}));
    // The lower left corner mirrors the case above: -540 + 200 + 5 = -335 and -960 + 50 = -910.
    EXPECT_EQ(RectExtensions::AnchoredPosFromRoot(rt, {-1, -1}, {5, 0}), (Vec2{-335, -910}));
    EXPECT_FALSE(RectExtensions::IsOutOfHeight(rt, {0, 0}));
    EXPECT_TRUE(RectExtensions::IsOutOfHeight(rt, {0, 900}));  // 960 + 50 < 100 + 920
    EXPECT_FALSE(RectExtensions::IsOutOfWidth(rt));
    // Main's offset counts too, so 500 + 100 gives the 600 compared below.
    RectExtensions::SetX(rt, 500);
    EXPECT_TRUE(RectExtensions::IsOutOfWidth(rt));  // 540 + 200 < 400 + 600
    EXPECT_EQ(RectExtensions::PivotAgainstOther(rt, main.GetRect()), (Vec2{1, -1}));
}

TEST_F(RectFixture, RootScalerIsFoundOnTheRootOrBelowIt) {
    EXPECT_EQ(RectExtensions::GetRootScaler(rt, true), nullptr);
    // With the scaler on a child of the root, only the call with true finds it; false looks at the
    // root alone.
    main.scaler.emplace();
    EXPECT_EQ(RectExtensions::GetRootScaler(rt, false), nullptr);
    EXPECT_EQ(RectExtensions::GetRootScalerRect(rt, true), &main.GetRect());
    canvas.scaler.emplace();
    EXPECT_EQ(RectExtensions::GetRootScalerRect(rt, false), &canvas.GetRect());
}

TEST_F(RectFixture, PositionSetters) {
    const float xy[] = {7, 8};
    RectExtensions::SetPos(rt, xy);
    EXPECT_EQ(RectExtensions::Pos(rt), (Vec2{7, 8}));
    RectExtensions::AddPosX(rt, 3);
    RectExtensions::AddPosY(rt, -8);
    EXPECT_EQ(RectExtensions::Pos(rt), (Vec2{10, 0}));
    // Each axis is held in its own range: x is cut from 10 to 8 and y is raised from 0 to 5.
    RectExtensions::Clamp(rt, {0, 5}, {8, 9});
    EXPECT_EQ(RectExtensions::Pos(rt), (Vec2{8, 5}));
    EXPECT_EQ(RectExtensions::Size(rt, false), (Vec2{400, 100}));
    RectExtensions::SetSize(rt, Box{1, 2, 30.004f, 40}, false);
    EXPECT_EQ(RectExtensions::Pos(rt), (Vec2{1, 2}));
    EXPECT_EQ(RectExtensions::Size(rt, true), (Vec2{30, 40}));
}
