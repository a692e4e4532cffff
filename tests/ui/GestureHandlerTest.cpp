/*
 * Sends raw pointer events through a running engine to a gesture handler on a pad and compares the
 * listener calls, in order, with an expected log. Each event gets a frame of its own, in which it
 * is routed first and the handler is ticked afterwards, so the press times and tick counts follow
 * from the number of frames. A drag begins at the first move past the engine's 5 px, and the
 * handler's 20 px are counted from that point, not from where the pointer went down. The last
 * tests check how a swipe's axis and direction are derived from its delta.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "ui/CGestureHandler.h"

using namespace Pavrel::UI;
using Platform::RawPointer;
using Platform::Vec2;

namespace {
// Owns a handler on its node and ticks it every frame, as owners do.
class GestureOwner : public Platform::Behaviour {
public:
    void Update(float dt) override {
        // The behaviour is added to the pad before its handler exists, so the pointer may be null.
        // Without this tick no press time would add up and no pressing listener would run.
        if (handler) handler->UpdateHandler(dt);
    }
    std::unique_ptr<CGestureHandler> handler;
};

// A 200 x 200 pad in the middle of a 540 x 960 screen (x 170..370, y 380..580).
class Gestures : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        Platform::Node& root = m_engine->ActiveScene().CreateRoot("Canvas");
        root.GetRect().SetSizeDelta({540, 960});
        root.GetRect().SetAnchoredPosition({270, 480});
        pad = &root.CreateChild("pad");
        pad->GetRect().SetSizeDelta({200, 200});
        // The image is what catches the pointer; AChildImageFeedsTheHandlerAbove switches that off
        // for the pad.
        pad->image.emplace();
        owner = &pad->AddBehaviour<GestureOwner>();
        owner->handler = std::make_unique<CGestureHandler>(*pad);
        Listen(*owner->handler, "");
    }
    // Records every listener call as "<prefix><what>".
    void Listen(CGestureHandler& h, const std::string& prefix) {
        // Called for every handler under test, so each of them already has one subscription of
        // each kind before a test adds more.
        h.SetTappable();
        h.SetDraggable();
        h.SetPressable();
        // The prefix is captured by copy, since the string passed in may be a temporary that is
        // gone when Listen returns. It tells two handlers apart in the one log.
        h.OnTapListeners.Add(this, [this, prefix](Vec2) { log.push_back(prefix + "tap"); });
        h.OnStartSwipeListeners.Add(
            this, [this, prefix](const SwipeEventData&) { log.push_back(prefix + "start"); });
        h.OnSwipingListeners.Add(this, [this, prefix](const SwipeEventData& e) {
            // The x shows which move was forwarded, so a test can see that a particular one was
            // held back.
            log.push_back(prefix + "swipe " + std::to_string(int(e.Pos.x)));
        });
        h.OnEndSwipeListeners.Add(this,
                                  [this, prefix](const SwipeEventData&) { log.push_back(prefix + "end"); });
        h.OnStartPressListeners.Add(this, [this, prefix](Vec2) { log.push_back(prefix + "press"); });
        h.OnEndPressListeners.Add(this, [this, prefix](float t) {
            // Times are kept out of the log because they need a tolerance, while the log is
            // compared exactly.
            pressTimes.push_back(t);
            log.push_back(prefix + "release");
        });
    }
    // One pointer event, routed at the start of the next frame (0.1 s).
    void Send(RawPointer::Type type, float x, float y = 480) {
        m_engine->GetInput().PushPointer({type, 0, {x, y}});
        RunFrames(1, 0.1f);
    }
    void Down(float x) { Send(RawPointer::Type::Down, x); }
    void Move(float x) { Send(RawPointer::Type::Move, x); }
    void Up(float x) { Send(RawPointer::Type::Up, x); }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Platform::Node* pad = nullptr;
    GestureOwner* owner = nullptr;
    std::vector<std::string> log;
    std::vector<float> pressTimes;
};
using Log = std::vector<std::string>;
}  // namespace

TEST_F(Gestures, ATapWithoutMovement) {
    Down(270);
    EXPECT_EQ(Take(), (Log{"press"}));
    Up(270);
    EXPECT_EQ(Take(), (Log{"release", "tap"}));  // pointer up comes before the click
}

TEST_F(Gestures, ADragWithinTwentyPixelsIsStillATap) {
    Down(270);
    Move(276);  // past the engine's own 5 px: the drag begins here
    Move(281);
    Move(291);  // 15 px from where the drag began
    Up(291);
    // The click arrives before the end of the drag, so the tap is logged between release and end.
    EXPECT_EQ(Take(), (Log{"press", "start", "release", "tap", "end"}));
}

TEST_F(Gestures, BeyondTwentyPixelsTheDragIsASwipeAndItsClickIsDropped) {
    Down(270);
    Move(276);
    Move(296);  // exactly 20: not yet
    Move(306);
    Move(316);
    Up(316);
    // The drag began at 276, so 296 is exactly 20 px away and is not forwarded, while 306 is 30 px
    // away and starts the swipe. No tap follows the release.
    EXPECT_EQ(Take(), (Log{"press", "start", "swipe 306", "swipe 316", "release", "end"}));
    EXPECT_FALSE(owner->handler->IsSwiping());
    Down(270);
    Up(270);
    EXPECT_EQ(Take(), (Log{"press", "release", "tap"}));  // the next tap is delivered
}

TEST_F(Gestures, WithoutStartSwipeListenersTheThresholdStillCountsFromTheDragStart) {
    // The drag's start must be recorded even when nobody listens for it. Measured from (0, 0)
    // instead, 286 would be far beyond 20 px and the tap would be lost.
    owner->handler->OnStartSwipeListeners.Remove(this);
    Down(270);
    Move(276);
    Move(286);  // 10 px from the drag's start, far from the screen's origin
    Up(286);
    EXPECT_EQ(Take(), (Log{"press", "release", "tap", "end"}));
}

TEST_F(Gestures, ComingBackInsideTheCircleForwardsNothingButStaysASwipe) {
    Down(270);
    Move(276);
    Move(306);
    Move(286);  // 10 px from the start again
    Up(286);
    // 286 is neither forwarded nor enough to turn the gesture back into a tap: once past the
    // circle, the click stays dropped.
    EXPECT_EQ(Take(), (Log{"press", "start", "swipe 306", "release", "end"}));
}

TEST_F(Gestures, PressTimeAccumulatesOverTicksAndStartsAgainFromZero) {
    Down(270);  // this frame's tick is the first
    RunFrames(2, 0.1f);
    Up(270);
    ASSERT_EQ(pressTimes.size(), 1u);
    // Three ticks of 0.1 s: the frame of the press and two more. The release is routed before its
    // own frame's tick, so that frame adds nothing.
    EXPECT_NEAR(pressTimes[0], 0.3f, 1e-5f);
    RunFrames(3, 0.1f);  // ticks while up change nothing
    Down(270);
    Up(270);
    ASSERT_EQ(pressTimes.size(), 2u);
    EXPECT_NEAR(pressTimes[1], 0.1f, 1e-5f);
}

TEST_F(Gestures, APressThatTurnsIntoADragKeepsPressing) {
    int ticks = 0;
    owner->handler->OnPressingListeners.Add(this, [&](float) { ++ticks; });
    Down(270);
    Move(300);
    Move(330);
    // One tick each for the frames of the press and the two moves; beginning a drag does not end
    // the press.
    EXPECT_EQ(ticks, 3);
    Up(330);
    RunFrames(2, 0.1f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Gestures, SubscribingTwiceKeepsOneSubscription) {
    owner->handler->SetTappable();
    owner->handler->SetTappable();
    Down(270);
    Up(270);
    EXPECT_EQ(Take(), (Log{"press", "release", "tap"}));
}

TEST_F(Gestures, TwoHandlersOnOneNodeShareItsRelay) {
    auto second = std::make_unique<CGestureHandler>(*pad);
    // Both handlers are given the same key, this, which works because each handler has listener
    // lists of its own.
    Listen(*second, "2:");
    Down(270);
    Up(270);
    // The relay passes one event to both handlers, in the order they subscribed, before the next
    // event follows.
    EXPECT_EQ(Take(), (Log{"press", "2:press", "release", "2:release", "tap", "2:tap"}));
    second.reset();  // a freed handler is never called
    Down(270);
    Up(270);
    EXPECT_EQ(Take(), (Log{"press", "release", "tap"}));
}

TEST_F(Gestures, AChildImageFeedsTheHandlerAbove) {
    Platform::Node& parent = *pad->Parent();
    pad->image->catchesPointer = false;
    Platform::Node& area = pad->CreateChild("area");
    area.GetRect().SetSizeDelta({50, 50});
    area.image.emplace();
    Down(270);
    Up(270);
    EXPECT_EQ(Take(), (Log{"press", "release", "tap"}));
    // x = 200 is still inside the pad (170 to 370), but the pad's own image no longer catches the
    // pointer.
    Down(200);  // outside the child's 50 x 50: nothing catches it
    Up(200);
    EXPECT_TRUE(Take().empty());
    // The handler listens on its own node only and leaves the root without a relay.
    EXPECT_FALSE(parent.relay.has_value());
}

TEST_F(Gestures, AListenerMayRemoveItselfWhileBeingCalled) {
    int once = 0, always = 0;
    CallbackList<Vec2>& taps = owner->handler->OnTapListeners;
    // Only the addresses serve as keys; two separate objects have different ones although both
    // hold 0.
    const char onceKey = 0, alwaysKey = 0;
    taps.Add(&onceKey, [&](Vec2) {
        ++once;
        taps.Remove(&onceKey);
    });
    taps.Add(&alwaysKey, [&](Vec2) { ++always; });
    for (int i = 0; i < 2; ++i) {
        Down(270);
        Up(270);
    }
    EXPECT_EQ(once, 1);
    // The second listener must also hear the tap during which the first one removes itself. Were
    // it skipped then, this would be 1.
    EXPECT_EQ(always, 2);
}

TEST_F(Gestures, AListenerMaySubscribeAnotherHandlerOnTheSameRelay) {
    std::unique_ptr<CGestureHandler> late;
    owner->handler->OnTapListeners.Add(&late, [&](Vec2) {
        // Without this guard the second tap would replace the late handler, freeing the first one
        // while the relay is calling its subscribers.
        if (late) return;
        late = std::make_unique<CGestureHandler>(*pad);
        for (int i = 0; i < 20; ++i) late->SetTappable();  // grows the relay while it dispatches
        late->OnTapListeners.Add(this, [this](Vec2) { log.push_back("late tap"); });
    });
    Down(270);
    Up(270);
    Down(270);
    Up(270);
    // The tap that creates the late handler does not reach it; the next one does, after the older
    // handler.
    EXPECT_EQ(Take(), (Log{"press", "release", "tap", "press", "release", "tap", "late tap"}));
}

namespace {
struct SwipeCase {
    Vec2 delta;
    SwipeAxis axis;
    int direction;
};
class SwipeDirections : public ::testing::TestWithParam<SwipeCase> {};
}  // namespace

TEST_P(SwipeDirections, FollowTheLargerComponent) {
    // Only the first argument, the delta, varies; the second stays at zero in all cases.
    const SwipeEventData e(GetParam().delta, {0, 0});
    EXPECT_EQ(e.Axis(), GetParam().axis);
    EXPECT_EQ(e.Direction(), GetParam().direction);
}

// The larger absolute component picks the axis, and a tie such as (5, -5) or (0, 0) counts as
// vertical. A horizontal direction has the sign of x, a vertical one the opposite sign of y: (3,
// -5) gives 1 and (2, 7) gives -1. No movement gives 0.
INSTANTIATE_TEST_SUITE_P(Deltas, SwipeDirections,
                         ::testing::Values(SwipeCase{{3, -5}, SwipeAxis::Vertical, 1},
                                           SwipeCase{{-4, 2}, SwipeAxis::Horizontal, -1},
                                           SwipeCase{{0, 0}, SwipeAxis::Vertical, 0},
                                           SwipeCase{{2, 7}, SwipeAxis::Vertical, -1},
                                           SwipeCase{{5, -5}, SwipeAxis::Vertical, 1},
                                           SwipeCase{{6, 1}, SwipeAxis::Horizontal, 1}));
