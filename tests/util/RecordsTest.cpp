/*
 * Pins down the arithmetic of small value types: a timer, a random range, a counter, a grid pair,
 * a moving point and an image record. Each test builds its own objects, so the tests share no
 * state and can run in any order. Inside a test the order of calls matters, since an update or an
 * add changes what the next expectation reads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Fields.h"
#include "util/CapacityData.h"
#include "util/GridData.h"
#include "util/ImageData.h"
#include "util/RangeData.h"
#include "util/TimeData.h"
#include "util/Timer.h"
#include "util/Waypoint.h"

using namespace Pavrel;
using Pavrel::Chrono::Timer;
using Pavrel::Chrono::TimerData;

TEST(Timer, ZeroLengthRunsOutOnTheFirstPositiveStep) {
    Timer t(0.0f);
    EXPECT_TRUE(t.UpdateTimer(0.0f));  // 0 <= 0
    // The share done is a float division by the length: 0 / 0 is NaN here, and 0.1 / 0 is infinity
    // after the next step.
    EXPECT_TRUE(std::isnan(t.GetPercentage()));
    EXPECT_FALSE(t.UpdateTimer(0.1f));
    EXPECT_TRUE(std::isinf(t.GetPercentage()));
    EXPECT_FALSE(t.UpdateTimer(0.1f));
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 0.2f);  // keeps growing after the end
    EXPECT_LT(t.GetDeltaTime(), 0.0f);
}

TEST(Timer, MultiplierAndAddTime) {
    Timer fast(TimerData(1.0f, 2.0f));
    EXPECT_TRUE(fast.UpdateTimer(0.5f));  // exactly at the end still runs
    EXPECT_FALSE(fast.UpdateTimer(0.01f));

    Timer t(3);
    t.UpdateTimer(2.0f);
    // Adding time winds the clock back, so 2 - 5 = -3 is held at 0. The negative amount below
    // winds it on, and 2 + 5 = 7 is held at the length, 3.
    t.AddTime(5.0f);
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 0.0f);
    t.UpdateTimer(2.0f);
    t.AddTime(-5.0f);
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 3.0f);
    t.Reset();
    EXPECT_FLOAT_EQ(t.GetPercentage(), 0.0f);
}

TEST(RangeData, IsClampedOnceIntoZeroTo1000Seconds) {
    RangeData wide(-2.0f, 5.0f);
    for (int i = 0; i < 50; ++i) {
        const float v = wide.GetRand();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_EQ(wide.m_min, 0.0f);  // the clamp is stored

    // A max below the min is raised to it, so 4..2 becomes 4..4 and the draw is fixed.
    RangeData inverted(4.0f, 2.0f);
    EXPECT_EQ(inverted.GetRand(), 4.0f);
    EXPECT_EQ(inverted.m_max, 4.0f);
    RangeData huge(1500.0f);
    EXPECT_EQ(huge.GetRand(), 1000.0f);
    RangeData nan(std::nanf(""), 3.0f);
    // Any comparison with NaN is false, so this also proves that the draw is a real number.
    EXPECT_EQ(nan.GetRand() >= 0.0f, true);
    EXPECT_EQ(nan.m_min, 0.0f);
}

TEST(RangeData, SavesAsMinAndMax) {
    TimeData time(RangeData(0.5f, 1.0f), RangeData(2.0f));
    EXPECT_EQ(Platform::ToJsonText(time),
              R"({"m_duration":{"m_min":0.5,"m_max":1},"m_delay":{"m_min":2,"m_max":2}})");
}

TEST(CapacityData, CountsUpToItsMaximum) {
    CapacityData c(3);
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_FALSE(c.Add());
    EXPECT_TRUE(c.IsFull());
    EXPECT_TRUE(c.IsAny());

    CapacityData empty(2);
    EXPECT_FALSE(empty.Remove());
    EXPECT_EQ(empty.Cur, 0);

    CapacityData over(2, 5);
    EXPECT_TRUE(over.Add());  // above Max it never becomes full
    EXPECT_FALSE(over.IsFull());
    over.Reset();
    EXPECT_EQ(over.Cur, 5);
    CapacityData copy(over);
    copy.Add();
    copy.Reset();
    EXPECT_EQ(copy.Cur, 5);
}

TEST(GridData, IndexerReadsRowThenColumns) {
    GridData g(2, 7);
    EXPECT_EQ(g[0], 2);
    EXPECT_EQ(g[1], 7);
    // An index past 1 is no error here: 5 reads the columns, as 1 does.
    EXPECT_EQ(g[5], 7);
    g[0] = 4;
    EXPECT_TRUE(g.IsEqual(GridData(4, 7)));
    EXPECT_FALSE(g.IsEqual(GridData(7, 4)));
}

TEST(Waypoint, WalksForwardsAndTwiceAsFastBackwards) {
    Waypoint w({0, 0}, {10, 20}, 1.0f);
    EXPECT_EQ(w.Cur, (Platform::Vec2{0, 0}));
    EXPECT_TRUE(w.Moving(0.5f, false));
    EXPECT_EQ(w.Cur, (Platform::Vec2{5, 10}));
    // The step that lands exactly on the end still returns true, and only the next one returns
    // false. Going backwards, the step that reaches the start returns false at once.
    EXPECT_TRUE(w.Moving(0.5f, false));
    EXPECT_EQ(w.Cur, w.Max);
    EXPECT_FALSE(w.Moving(0.5f, false));
    EXPECT_EQ(w.Cur, w.Max);
    EXPECT_EQ(w.Progress, 1.0f);

    // Backwards, 0.25 takes 2 * 0.25 = 0.5 off the progress.
    EXPECT_TRUE(w.Moving(0.25f, true));
    EXPECT_EQ(w.Progress, 0.5f);
    EXPECT_FALSE(w.Moving(0.25f, true));
    EXPECT_EQ(w.Cur, w.Min);
    EXPECT_EQ(w.Mid(), (Platform::Vec2{5, 10}));
}

TEST(ImageData, TakesAnotherSpriteName) {
    const ImageData a("cake/top", {1, 2}, {3, 4}, 90.0f);
    const ImageData b("cake/side", a);
    EXPECT_EQ(b.m_spriteName, "cake/side");
    EXPECT_EQ(b.m_pos, a.m_pos);
    EXPECT_EQ(b.m_size, a.m_size);
    EXPECT_EQ(b.m_rotation, 90.0f);
}
