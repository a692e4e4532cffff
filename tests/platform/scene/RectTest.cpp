/*
 * Checks rect placement, reparenting, sibling order and screen scaling against numbers worked out
 * by hand. Most tests hang children under a canvas that spans (0, 0) to (1000, 2000), with y
 * growing upwards, so expected positions can be read as screen pixels. The scaler test needs no
 * scene and computes factors directly.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

using namespace Platform;

namespace {
constexpr float kEps = 1e-3f;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

// A 1000x2000 canvas centred at (500, 1000) in screen pixels.
struct CanvasFixture : ::testing::Test {
    Scene scene{"s", 0, false};
    Node& canvas = scene.CreateRoot("Canvas");
    void SetUp() override {
        canvas.GetRect().SetSizeDelta({1000, 2000});
        canvas.GetRect().SetAnchoredPosition({500, 1000});
    }
};
}  // namespace

TEST_F(CanvasFixture, AnchorsStretchAndOffsetTheChild) {
    Node& child = canvas.CreateChild("c");
    Rect& r = child.GetRect();
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    // With anchors on opposite corners the size delta is added to the parent's size: 1000 - 100 =
    // 900 and 2000 - 200 = 1800.
    r.SetSizeDelta({-100, -200});
    EXPECT_EQ(r.Size(), (Vec2{900, 1800}));
    ExpectNear(r.Position(), {500, 1000});
    // Moves the lower left corner from (50, 100) to (10, 20) and leaves the upper right one alone.
    // The right edge stays at 950, so the width becomes 950 - 10 = 940.
    r.SetOffsetMin({10, 20});
    EXPECT_EQ(r.OffsetMin(), (Vec2{10, 20}));
    EXPECT_NEAR(r.Size().x, 940, kEps);
}

TEST_F(CanvasFixture, CornerAnchorPlacesByPivot) {
    Node& child = canvas.CreateChild("c");
    Rect& r = child.GetRect();
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({0, 1});
    r.SetPivot({0, 1});
    r.SetSizeDelta({100, 50});
    // Anchor and pivot are both the top left corner, at (0, 2000) on the canvas, so the pivot
    // lands on (20, 1970). The rect then covers x 20 to 120 and y 1920 to 1970, which puts x = 70
    // inside and x = 130 outside.
    r.SetAnchoredPosition({20, -30});
    ExpectNear(r.Position(), {20, 1970});
    EXPECT_TRUE(r.ContainsScreenPoint({70, 1950}));
    EXPECT_FALSE(r.ContainsScreenPoint({130, 1950}));
}

TEST_F(CanvasFixture, ReparentKeepsWorldPlacement) {
    Node& a = canvas.CreateChild("a");
    a.GetRect().SetAnchoredPosition({100, 0});
    a.GetRect().SetLocalEulerAngles({0, 0, 90});
    a.GetRect().SetLocalScale({2, 2, 1});
    Node& b = canvas.CreateChild("b");
    b.GetRect().SetAnchoredPosition({-50, 40});
    b.GetRect().SetLocalEulerAngles({0, 0, 10});
    const Vec3 world = b.GetRect().Position();

    // Keeping the world placement under a parent turned by 90 degrees and doubled in size means
    // new local values, among them a scale of 0.5.
    b.SetParent(&a, true);
    ExpectNear(b.GetRect().Position(), world);
    EXPECT_NEAR(b.GetRect().Rotation(), 10, kEps);
    EXPECT_NEAR(b.GetRect().LossyScale().x, 1, kEps);
    EXPECT_EQ(b.Parent(), &a);

    // Without keeping the world placement the local values carry over as they are, so the 0.5
    // gained under "a" is still there.
    b.SetParent(&canvas, false);
    EXPECT_EQ(b.GetRect().LocalScale().x, 0.5f);
}

TEST_F(CanvasFixture, RefusesToParentUnderItsOwnSubtree) {
    Node& a = canvas.CreateChild("a");
    Node& b = a.CreateChild("b");
    // Obeying this would make a cycle of parents, so the call must leave the tree unchanged.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), &canvas);
}

TEST_F(CanvasFixture, SiblingOrder) {
    Node& a = canvas.CreateChild("a");
    Node& b = canvas.CreateChild("b");
    Node& c = canvas.CreateChild("c");
    // The order becomes b, c, a. Moving c to 0 then gives c, b, a, and an index of 99 is clamped
    // to the last place, giving c, a, b.
    a.SetAsLastSibling();
    EXPECT_EQ(canvas.Child(0), &b);
    EXPECT_EQ(canvas.Child(2), &a);
    c.SetSiblingIndex(0);
    EXPECT_EQ(c.SiblingIndex(), 0);
    EXPECT_EQ(a.SiblingIndex(), 2);
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.SiblingIndex(), 2);
}

TEST(ScreenScaler, MatchModes) {
    struct Case {
        ScaleMatch match;
        float weight;
        Vec2 screen;
        float factor;
    };
    // A 540 x 1920 screen is half the default reference in width and equal to it in height. A
    // weight of 0.5 blends the two ratios geometrically, sqrt(0.5 * 1) = 0.7071, while Expand
    // takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {ScaleMatch::MatchWidthOrHeight, 0.0f, {540, 960}, 0.5f},
        {ScaleMatch::MatchWidthOrHeight, 1.0f, {540, 1920}, 1.0f},
        {ScaleMatch::MatchWidthOrHeight, 0.5f, {540, 1920}, 0.70710677f},
        {ScaleMatch::Expand, 0.5f, {540, 1920}, 0.5f},
        {ScaleMatch::Shrink, 0.5f, {540, 1920}, 1.0f},
    };
    for (const Case& c : cases) {
        ScreenScaler s;
        s.match = c.match;
        s.matchWidthOrHeight = c.weight;
        EXPECT_NEAR(s.Factor(c.screen), c.factor, 1e-5f);
    }
}
