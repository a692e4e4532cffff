#include <gtest/gtest.h>

#include <cmath>

#include "tests/tween/TweenFixture.h"
#include "tween/CTweenMove.h"
#include "tween/Easings.h"
#include "tween/TweenLerpData.h"
#include "tween/TweenLerper.h"

using namespace Pavrel::Tween;
using Platform::Vec2;
using Testing::TweenFixture;

namespace {
MoveData To(Vec2 pos, float duration, float delay = 0.0f, Easing ease = Easing::Linear) {
    return MoveData(pos, duration, TweenType::To, ease, delay);
}
}  // namespace

using StepTiming = TweenFixture;

TEST_F(StepTiming, DelayZeroStillCostsOneUpdateAndTheEndIsAppliedTwice) {
    CTweenMove move("m", TargetType::Rect, box, {To({10, 0}, 1.0f)});
    move.Play();
    const Steps s = Run(move, 4, 0.5f);
    EXPECT_EQ(s.xs, (std::vector<float>{0, 5, 10, 10}));
    EXPECT_EQ(s.running, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(StepTiming, TheDelayAppliesTheStartAndDropsItsSpareTime) {
    CTweenMove move("m", TargetType::Rect, box, {To({10, 0}, 1.0f, 0.75f)});
    move.Play();
    // delay: 0.5 runs, 1.0 ends it (start applied, 0.25 s dropped); then p = 0.5, 1.0, finish
    const Steps s = Run(move, 5, 0.5f);
    EXPECT_EQ(s.xs, (std::vector<float>{0, 0, 5, 10, 10}));
    EXPECT_EQ(s.running, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(StepTiming, ZeroDurationFinishesOnTheSecondUpdate) {
    // the second step's progress is infinite, or NaN (0 / 0) when it is 0 s long
    for (float second : {0.1f, 0.0f}) {
        box.GetRect().SetAnchoredPosition({});
        CTweenMove move("m", TargetType::Rect, box, {To({10, 0}, 0.0f)});
        move.Play();
        EXPECT_TRUE(move.UpdateTween(0.1f));
        EXPECT_EQ(box.GetRect().AnchoredPosition().x, 0.0f);
        EXPECT_FALSE(move.UpdateTween(second)) << second;
        EXPECT_EQ(box.GetRect().AnchoredPosition().x, 10.0f);
    }
}

TEST_F(StepTiming, NegativeAndHugeTimesAreClampedIntoTheirRange) {
    auto time = std::make_shared<Pavrel::TimeData>(Pavrel::RangeData(-5.0f), Pavrel::RangeData(5000.0f));
    TweenLerpData seg(0.0f, 1.0f, time);
    EXPECT_EQ(time->m_delay.m_max, 1000.0f);  // the shared time data was clamped on first use
    seg.Replay();
    EXPECT_TRUE(seg.Lerping(999.0f));
    EXPECT_TRUE(seg.Lerping(2.0f));  // delay over; the duration is 0
    EXPECT_FALSE(seg.Lerping(0.1f));
    EXPECT_EQ(time->m_duration.m_min, 0.0f);
}

TEST_F(StepTiming, OutBackIsClampedOnceItReachesTheTarget) {
    CTweenMove move("m", TargetType::Rect, box, {To({100, 0}, 1.0f, 0.0f, Easing::OutBack)});
    move.Play();
    move.UpdateTween(0.01f);  // ends the delay (its spare time is dropped)
    move.UpdateTween(0.36f);
    EXPECT_LT(box.GetRect().AnchoredPosition().x, 100.0f);
    move.UpdateTween(0.02f);  // p = 0.38, past the point where the curve first reaches 1
    EXPECT_EQ(box.GetRect().AnchoredPosition().x, 100.0f);
    move.UpdateTween(0.2f);  // the overshoot never shows
    EXPECT_EQ(box.GetRect().AnchoredPosition().x, 100.0f);
}

namespace {
struct LoopCase {
    LoopData loop;
    std::vector<float>
        xs;  // x after each of 9 updates of 0.5 s over A (0 -> 10) and B (10 -> 20), 0.5 s each
};
class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};
}  // namespace

TEST_P(Loops, WalkSegmentsForwardsOrBack) {
    CTweenMove move("m", TargetType::Rect, box, {To({10, 0}, 0.5f), To({20, 0}, 0.5f)}, GetParam().loop);
    move.Play();
    EXPECT_EQ(Run(move, int(GetParam().xs.size()), 0.5f).xs, GetParam().xs);
}

// Each segment takes three updates: end of delay (start), p = 1 (end), finish (end).
INSTANTIATE_TEST_SUITE_P(
    Passes, Loops,
    ::testing::Values(
        LoopCase{LoopData(0), {0, 10, 10, 10, 20, 20, 20, 20}},
        LoopCase{LoopData(1, Loop::Restart), {0, 10, 10, 10, 20, 20, 0, 10, 10, 10, 20, 20, 20}},
        // A, B, then B backwards (20 -> 10) and A backwards (10 -> 0): it ends where it began
        LoopCase{LoopData(1, Loop::Yoyo), {0, 10, 10, 10, 20, 20, 20, 10, 10, 10, 0, 0, 0, 0}}));

TEST_F(StepTiming, EndlessLoopsNeverFinish) {
    bool finished = false;
    CTweenMove move("m", TargetType::Rect, box, {To({10, 0}, 0.5f)}, LoopData(-1, Loop::Yoyo));
    move.SetCompleteCallback([&] { finished = true; });
    move.Play();
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(move.UpdateTween(0.25f));
    EXPECT_FALSE(finished);
    move.Stop();
    EXPECT_FALSE(move.UpdateTween(0.25f));
    EXPECT_TRUE(finished);  // only a later update after Stop runs it
}

TEST_F(StepTiming, FastForwardAfterAnOddNumberOfSwapsEndsOnTheFirstStart) {
    box.GetRect().SetAnchoredPosition({3, 0});
    CTweenMove move("m", TargetType::Rect, box, {To({10, 0}, 0.5f)}, LoopData(4, Loop::Yoyo));
    move.Play();
    Run(move, 4, 0.5f);  // through the forward pass into the backward one
    move.FastForward();
    EXPECT_EQ(box.GetRect().AnchoredPosition().x, 3.0f);
    EXPECT_FALSE(move.IsPlaying());
}

TEST(TweenLerper, YoyoSwapsTheSegmentsItHolds) {
    ITweenTargetData data;
    std::vector<TweenLerpData> segments;
    segments.emplace_back(0.0f, 1.0f, 0.0f, 0.0f);
    TweenLerper lerper(data, std::move(segments), LoopData(1, Loop::Yoyo));
    EXPECT_TRUE(lerper.Lerping(0.1f));  // end of delay
    EXPECT_TRUE(lerper.Lerping(0.1f));  // finishes the pass, turns round
    EXPECT_EQ(data.TargetData, (TweenValues{1.0f}));
    EXPECT_EQ(data.CurIdx, 0);
    EXPECT_TRUE(lerper.Lerping(0.1f));
    EXPECT_EQ(data.TargetData, (TweenValues{1.0f}));  // the start of the backward pass
    EXPECT_FALSE(lerper.Lerping(0.1f));
    EXPECT_EQ(data.TargetData, (TweenValues{0.0f}));
}

TEST(TweenLerpData, UnequalLengthsAreCutWithAnErrorLine) {
    Platform::Log::Clear();
    TweenLerpData seg(TweenValues{1, 2, 3}, TweenValues{4, 5}, TweenData(MakeTime(1)));
    EXPECT_EQ(seg.Start().size(), 2u);
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Error, "start and end differ in length"));
}

TEST(TweenLerpData, MissingTimeDataRunsAsZeroSeconds) {
    TweenLerpData seg(0.0f, 1.0f, TweenData(std::shared_ptr<Pavrel::TimeData>()));
    EXPECT_TRUE(seg.Lerping(0.1f));
    EXPECT_FALSE(seg.Lerping(0.1f));
    seg.Done();
    EXPECT_EQ(seg.Values(), (TweenValues{1.0f}));
}
