/*
 * Plays the finger by hand, without input events: the tests drag through OnBeginScroll, OnScroll
 * and OnEndScroll, let time pass through UpdateScroll, and read the strip's anchored position.
 * OnScroll moves the strip at once; UpdateScroll measures the speed during a drag, glides after
 * the release and brings a strip outside its limits back in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "ui/CScrollable.h"

using namespace Pavrel::UI;
using Platform::Vec2;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A strip under a root of scale 2 (screen pixels are half as many canvas units).
class Scrolling : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        Platform::Node& root = m_engine->ActiveScene().CreateRoot("Canvas");
        root.GetRect().SetLocalScale({2, 2, 1});
        strip = &root.CreateChild("strip");
    }
    // The finger moves `pixels` per tick for `ticks` ticks.
    static void Follow(CScrollable& s, Vec2 pixels, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The drag comes before the tick, so that the tick has this step's movement to measure
            // the speed from.
            s.OnScroll(pixels);
            s.UpdateScroll(kDt);
        }
    }
    Vec2 Pos() const { return strip->GetRect().AnchoredPosition(); }

    Platform::Node* strip = nullptr;
};

TEST_F(Scrolling, TheFingerMovesTheStripInCanvasUnitsAlongItsAxisWithinTheLimits) {
    strip->GetRect().SetAnchoredPosition({7, -100});
    CScrollable s(strip->GetRect(), SwipeAxis::Vertical, {-500, 0});
    s.OnBeginScroll();
    s.OnScroll({30, 60});
    EXPECT_EQ(Pos(), (Vec2{7, -70})) << "60 pixels are 30 units; x stays";
    s.OnScroll({0, 200});
    EXPECT_EQ(Pos(), (Vec2{7, 0})) << "a drag that would reach y = 30 stops at 0";
    s.OnScroll({0, -2000});
    EXPECT_EQ(Pos(), (Vec2{7, -500}));
}

TEST_F(Scrolling, AGlideLosesAboutFourteenPercentPerTickAndStopsAfterAboutThreeQuartersOfASecond) {
    // 600 ticks of 16.7 units carry the strip about 10000 units, so limits this wide never stop
    // it.
    CScrollable s(strip->GetRect(), SwipeAxis::Horizontal, {-1e7f, 1e7f});
    s.OnBeginScroll();
    // 1000 units per second: 2000 / 60 pixels per tick
    Follow(s, {2000.0f / 60.0f, 0}, 600);
    // The measured speed closes in on the real one over many ticks, hence the long drag and the
    // tolerance.
    EXPECT_NEAR(s.Speed(), 1000.0f, 1.0f);
    s.OnEndScroll();

    int ticks = 0;
    float before = s.Speed();
    s.UpdateScroll(kDt);
    ++ticks;
    EXPECT_NEAR(s.Speed() / before, std::pow(CScrollable::kDecelerationRate, kDt), 1e-4f);
    EXPECT_NEAR(1.0f - s.Speed() / before, 0.14f, 0.01f);
    float x = Pos().x;
    while (s.Speed() != 0.0f && ticks < 600) {
        before = Pos().x;
        s.UpdateScroll(kDt);
        ++ticks;
        // Near x = 10000 neighbouring floats are about 0.001 apart, so the slack allows for
        // rounding.
        EXPECT_GT(Pos().x, before - 1e-3f) << "a glide goes on in the direction of the swipe";
    }
    // Losing 14 % per tick, 1000 units per second are down to about 1.1 after 45 ticks (1000 *
    // 0.86^45).
    EXPECT_NEAR(ticks, 45, 1) << "about 0.75 s";
    x = Pos().x;
    s.UpdateScroll(kDt);
    EXPECT_EQ(Pos().x, x) << "a stopped glide stays";
}

TEST_F(Scrolling, AGlideStopsAtTheLimit) {
    CScrollable s(strip->GetRect(), SwipeAxis::Horizontal, {-800, 0});
    strip->GetRect().SetAnchoredPosition({-700, 0});
    s.OnBeginScroll();
    // 20 pixels are 10 units, so ten ticks bring the strip from -700 to -800 and the others push
    // against the limit.
    Follow(s, {-20, 0}, 60);
    s.OnEndScroll();
    for (int i = 0; i < 120; ++i) {
        s.UpdateScroll(kDt);
        ASSERT_GE(Pos().x, -800.0f);
    }
    EXPECT_EQ(Pos().x, -800.0f);
}

TEST_F(Scrolling, AFingerRestingOnTheStripLetsTheMeasuredSpeedFallTowardsZero) {
    CScrollable s(strip->GetRect(), SwipeAxis::Horizontal, {-1e7f, 1e7f});
    s.OnBeginScroll();
    Follow(s, {2000.0f / 60.0f, 0}, 600);
    float before = s.Speed();
    // No OnEndScroll yet: the finger is still down, and ticks without OnScroll count as no
    // movement.
    for (int i = 0; i < 120; ++i) {
        s.UpdateScroll(kDt);
        ASSERT_LT(s.Speed(), before);
        before = s.Speed();
    }
    EXPECT_LT(s.Speed(), 20.0f) << "2 s of rest leave under 2 % of the speed";
}

TEST_F(Scrolling, AStripLeftOutsideItsLimitsSnapsInsideOnTheNextTick) {
    CScrollable s(strip->GetRect(), SwipeAxis::Vertical, {-500, 0});
    strip->GetRect().SetAnchoredPosition({3, 250});
    // No gesture has begun here; the tick alone applies the limits, and only along the scroll
    // axis.
    s.UpdateScroll(kDt);
    EXPECT_EQ(Pos(), (Vec2{3, 0}));
}

TEST_F(Scrolling, ATickWithoutElapsedTimeKeepsTheSpeedFinite) {
    CScrollable s(strip->GetRect(), SwipeAxis::Horizontal, {-100, 100});
    s.OnBeginScroll();
    // There must be movement before the empty tick: 5 units divided by 0 s would be an infinite
    // speed.
    s.OnScroll({10, 0});
    s.UpdateScroll(0.0f);
    EXPECT_TRUE(std::isfinite(s.Speed()));
}

}  // namespace
