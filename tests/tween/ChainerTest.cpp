/*
 * Drives CTweenChainer by hand with a fake tween that lasts a set number of updates, so the tests
 * can check exactly who was started, who was stepped and when a callback ran. A play request that
 * finds idle tweens turns them into a chunk with an optional callback. Update steps the chunks and
 * runs a callback in the call in which its chunk is done. The last test is a table of cases where
 * a callback changes the chainer from inside its own Update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/tween/TweenFixture.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"

using namespace Pavrel::Tween;
using Testing::TweenFixture;

namespace {
// A tween that runs for `length` updates after each Play and counts what it is told.
class Probe : public ITween, public Platform::Object {
public:
    Probe(std::string id, int length) : m_id(std::move(id)), m_length(length) {}
    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return left > 0; }
    void Setup() override { ++setups; }
    void Play() override {
        left = m_length;
        ++plays;
    }
    void Stop() override { left = 0; }
    void FastForward() override {
        left = 0;
        ++fastForwards;
    }
    // The count rises even for an idle probe, so tests can see updates sent after the end. The
    // result says whether more are needed: with length 2 the first call returns true and the
    // second false.
    bool UpdateTween(float) override {
        ++updates;
        if (left == 0) return false;
        --left;
        return left > 0;
    }
    Platform::Life TweenLife() const override { return LifeToken(); }

    int left = 0, updates = 0, plays = 0, setups = 0, fastForwards = 0;

private:
    std::string m_id;
    int m_length;
};

class Chainer : public TweenFixture {
protected:
    std::shared_ptr<Probe> Add(const std::string& id, int length) {
        auto p = std::make_shared<Probe>(id, length);
        chainer.Add(p);
        return p;
    }
    CTweenChainer chainer;
    int callbacks = 0;
    std::function<void()> Count() {
        return [this] { ++callbacks; };
    }
};
}  // namespace

// Neither an empty id list nor an id without a match makes a chunk. The callback is dropped, not
// run at once, so a caller has to look at the result to know that nothing will follow.
TEST_F(Chainer, NothingToPlayIsFalseAndNeverCallsBack) {
    Add("tw_show", 2);
    EXPECT_FALSE(chainer.PlayExistingTween({}, Count()));
    EXPECT_FALSE(chainer.PlayExistingTween({"tw_hide"}, Count()));
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Chainer, IdsMatchIgnoringCaseButNotByPrefix) {
    auto upper = Add("TW_SHOW", 2);
    auto longer = Add("tw_show2", 2);
    EXPECT_TRUE(chainer.PlayExistingTween({"tw_show"}, Count()));
    EXPECT_TRUE(upper->IsPlaying());
    EXPECT_FALSE(longer->IsPlaying());
    EXPECT_EQ(chainer.GetExistingTween("Tw_Show"), upper.get());
    EXPECT_EQ(chainer.GetExistingTweens("tw_show").size(), 1u);
    EXPECT_TRUE(chainer.IsTweenPlaying("tw_SHOW"));
    // One playing match is enough; no tween here has the id tw_hide.
    EXPECT_TRUE(chainer.IsTweensPlaying({"tw_hide", "tw_show"}));
    EXPECT_FALSE(chainer.IsTweenPlaying("tw_show2"));
    EXPECT_EQ(chainer.GetExistingTween("tw_hide"), nullptr);
}

// A request picks up idle matches alone. If all matches are already playing there is nothing to
// start and the result is false.
TEST_F(Chainer, PlayingTweensAreLeftAloneByARepeatedRequest) {
    auto a = Add("tw_show", 5);
    EXPECT_TRUE(chainer.PlayExistingTween({"tw_show"}));
    chainer.Update(0.1f);
    EXPECT_FALSE(chainer.PlayExistingTween({"tw_show"}, Count()));
    EXPECT_EQ(a->plays, 1);
    auto b = Add("tw_show", 5);
    EXPECT_TRUE(chainer.PlayExistingTween({"tw_show"}));  // only the idle one joins
    EXPECT_EQ(a->plays, 1);
    EXPECT_EQ(b->plays, 1);
    chainer.PlayExistingAll();  // restarts everything
    EXPECT_EQ(a->plays, 2);
}

// The helper, the shared pointer and the reference each trigger Setup, hence 3. All three name the
// same object, so it is played once.
TEST_F(Chainer, AddSetsUpEveryTimeButKeepsATweenOnce) {
    auto a = Add("x", 1);
    chainer.Add(a);
    chainer.Add(static_cast<ITween&>(*a));
    EXPECT_EQ(a->setups, 3);
    chainer.PlayExistingAll();
    EXPECT_EQ(a->plays, 1);
}

// b needs two updates and a three, so b's callback runs in the second call although its chunk was
// requested later. Update returns false in the call that finishes the last chunk.
TEST_F(Chainer, SimultaneousChunksAllAdvanceAndFinishInListOrder) {
    auto longer = Add("a", 3);
    auto shorter = Add("b", 2);
    std::string order;
    chainer.PlayExistingTween({"a"}, [&] { order += "a"; });
    chainer.PlayExistingTween({"b"}, [&] { order += "b"; });
    EXPECT_TRUE(chainer.Update(0.1f));
    EXPECT_EQ(longer->updates + shorter->updates, 2);
    EXPECT_TRUE(chainer.Update(0.1f));
    EXPECT_EQ(order, "b");
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(order, "ba");
}

// With length 2 each, the two chunks take three calls, not four: the second call finishes a and
// passes its step on to b. Without that hand-over a chain would lose one update at each joint.
TEST_F(Chainer, StepByStepRunsTheNextChunkWithTheSameStep) {
    CTweenChainer steps(TweenerType::StepByStep);
    auto a = std::make_shared<Probe>("a", 2), b = std::make_shared<Probe>("b", 2);
    steps.Add(a).Add(b);
    std::string order;
    steps.PlayExistingTween({"a"}, [&] { order += "a"; });
    steps.PlayExistingTween({"b"}, [&] { order += "b"; });
    EXPECT_EQ(b->plays, 1);  // started at request time
    steps.Update(0.1f);
    EXPECT_EQ(b->updates, 0);
    steps.Update(0.1f);  // a finishes; b gets this update too
    EXPECT_EQ(order, "a");
    EXPECT_EQ(b->updates, 1);
    EXPECT_FALSE(steps.Update(0.1f));
    EXPECT_EQ(order, "ab");
}

// A waiting chunk is played, and so reads its start value, when it is requested. That is why out
// runs from 0 to 0.5 although in has brought the alpha to 1 by then: the alpha jumps back.
TEST_F(Chainer, AQueuedFadeStartsFromTheAlphaAtItsRequest) {
    CTweenChainer steps(TweenerType::StepByStep);
    box.image->color.a = 0.0f;
    auto in = std::make_shared<CTweenFade>(
        "in", TargetType::Image, box, std::vector<FadeData>{FadeData(1, 0.2f, Easing::Linear, 0)}, false);
    auto out = std::make_shared<CTweenFade>(
        "out", TargetType::Image, box, std::vector<FadeData>{FadeData(0.5f, 0.2f, Easing::Linear, 0)}, false);
    steps.Add(in).Add(out);
    steps.PlayExistingTween({"in"});
    steps.PlayExistingTween({"out"});  // reads alpha 0 now
    // These end the zero delay, then reach 0.5 and 1. The fade needs a fourth update to report its
    // end.
    for (int i = 0; i < 3; ++i) steps.Update(0.1f);
    EXPECT_EQ(box.image->color.a, 1.0f);
    steps.Update(0.1f);  // in finishes; out's first step applies its start
    EXPECT_EQ(box.image->color.a, 0.0f);
    // Three of these are enough for 0.25, 0.5 and the finish; the others find nothing to step.
    for (int i = 0; i < 5; ++i) steps.Update(0.1f);
    EXPECT_EQ(box.image->color.a, 0.5f);
}

// Both calls drop the chunks together with their callbacks, so code that waits for a callback
// hears nothing when a chain is cut short.
TEST_F(Chainer, StopAndFastForwardRunNoCallbacks) {
    auto a = Add("a", 5);
    auto b = Add("b", 5);
    chainer.PlayExistingTween({"a"}, Count());
    chainer.PlayExistingTween({"b"}, Count());
    chainer.FastForward();
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_EQ(a->fastForwards, 1);
    EXPECT_EQ(b->fastForwards, 1);
    chainer.PlayExistingTween({"a"}, Count());
    chainer.Stop();
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(callbacks, 0);
}

// Clear forgets the chunks but, unlike Stop, leaves the tweens' own state alone. The chainer's
// IsPlaying is about chunks and IsTweenPlaying about the tween, so the two disagree here.
TEST_F(Chainer, ClearLeavesTweensPlayingWithNobodyToUpdateThem) {
    auto a = Add("a", 5);
    chainer.PlayExistingTween({"a"}, Count());
    chainer.Clear();
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_TRUE(chainer.IsTweenPlaying("a"));
    chainer.Update(0.1f);
    EXPECT_EQ(a->updates, 0);
}

// Stopping by id empties the chunk without removing it. The next Update finds nothing left to wait
// for and runs the callback, whereas Stop would have dropped it.
TEST_F(Chainer, StopTweenFinishesItsChunkOnTheNextUpdate) {
    auto a = Add("a", 5);
    chainer.PlayExistingTween({"a"}, Count());
    chainer.StopTween("A");
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(chainer.IsPlaying());  // the chunk stays
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(a->updates, 0);                           // taken out of the chunk
    EXPECT_EQ(chainer.GetExistingTween("a"), a.get());  // but still in the set
}

// A tween has to accept updates after it is done: quick ends in the first call, yet is stepped
// again in the second because slow still holds the chunk open.
TEST_F(Chainer, ChunksUpdateFinishedTweensUntilAllAreDone) {
    auto quick = Add("x", 1);
    auto slow = Add("x", 3);
    chainer.PlayExistingTween({"x"}, Count());
    chainer.Update(0.1f);
    chainer.Update(0.1f);
    EXPECT_EQ(quick->updates, 2);  // no early stop
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(callbacks, 1);
}

// The tween added by reference stays owned by the test, so reset destroys it in mid-chunk. The
// chunk goes on with kept alone and finishes on its third update.
TEST_F(Chainer, ADestroyedTweenDropsOut) {
    auto kept = Add("x", 3);
    auto owned = std::make_unique<Probe>("x", 3);
    chainer.Add(*owned);
    chainer.PlayExistingTween({"x"}, Count());
    owned.reset();
    chainer.Update(0.1f);
    chainer.Update(0.1f);
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(chainer.GetExistingTweens("x").size(), 1u);
}

// PlayOnly takes tweens directly: outside was never added to the chainer, and a, which was, stays
// idle.
TEST_F(Chainer, OnlyTheGivenTweensPlay) {
    auto a = Add("a", 2);
    auto outside = std::make_shared<Probe>("z", 2);
    chainer.PlayOnly(std::vector<std::shared_ptr<ITween>>{outside, outside}, Count());
    EXPECT_EQ(outside->plays, 1);  // once, though given twice
    EXPECT_EQ(a->plays, 0);
    chainer.Update(0.1f);
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(callbacks, 1);
}

// ---- a chunk callback acting on the chainer that runs it ----

namespace {
enum class Act { None, Stop, FastForward, Clear, ClearThenPlay, Play, StopOther, NestedUpdate };
struct ReentryCase {
    const char* name;
    TweenerType type;
    Act act;
    // updates that b, c and d received in the one Update call, and what is left
    int b, c, d;
    // The result expected from that Update call: true while a chunk is left.
    bool playing;
};
class Reentry : public Chainer, public ::testing::WithParamInterface<ReentryCase> {};
}  // namespace

// Chunks in request order: Simultaneous b (long), a (finishes at once), c (long);
// StepByStep a, b, c. a's callback acts on the chainer; d is a long idle tween.
TEST_P(Reentry, NeitherSkipsNorRepeatsOtherChunks) {
    const ReentryCase& rc = GetParam();
    CTweenChainer ch(rc.type);
    // a ends in its first update, so its callback runs inside the call under test. The others last
    // three updates and cannot end by themselves in that call.
    auto a = std::make_shared<Probe>("a", 1), b = std::make_shared<Probe>("b", 3),
         c = std::make_shared<Probe>("c", 3), d = std::make_shared<Probe>("d", 3);
    ch.Add(a).Add(b).Add(c).Add(d);
    int aDone = 0, cDone = 0;
    auto act = [&] {
        ++aDone;
        switch (rc.act) {
            case Act::None:
                break;
            case Act::Stop:
                ch.Stop();
                break;
            case Act::FastForward:
                ch.FastForward();
                break;
            case Act::Clear:
                ch.Clear();
                break;
            case Act::ClearThenPlay:
                ch.Clear();
                ch.PlayExistingTween({"d"});
                break;
            case Act::Play:
                ch.PlayExistingTween({"d"});
                break;
            case Act::StopOther:
                ch.StopTween("c");
                break;
            case Act::NestedUpdate:
                ch.Update(0.1f);
                break;
        }
    };
    // Here a sits between b and c, so a mistake in the walk shows on either side: b has already
    // been stepped when the callback runs, c has not.
    if (rc.type == TweenerType::Simultaneous) {
        ch.PlayExistingTween({"b"});
        ch.PlayExistingTween({"a"}, act);
    } else {
        ch.PlayExistingTween({"a"}, act);
        ch.PlayExistingTween({"b"});
    }
    ch.PlayExistingTween({"c"}, [&] { ++cDone; });

    EXPECT_EQ(ch.Update(0.1f), rc.playing) << rc.name;
    EXPECT_EQ(aDone, 1) << rc.name;
    EXPECT_EQ(a->updates, 1) << rc.name;
    EXPECT_EQ(b->updates, rc.b) << rc.name;
    EXPECT_EQ(c->updates, rc.c) << rc.name;
    EXPECT_EQ(d->updates, rc.d) << rc.name;
    if (rc.act == Act::StopOther && rc.type == TweenerType::Simultaneous) {
        EXPECT_EQ(cDone, 1);  // the emptied chunk finished in the same call
    }
    // and the chainer goes on working
    for (int i = 0; i < 10; ++i) ch.Update(0.1f);
    // The longest case, "step: play", needs six more calls: two for b and three each for c and d,
    // less the two calls shared at the hand-overs.
    EXPECT_FALSE(ch.IsPlaying()) << rc.name;
    EXPECT_EQ(aDone, 1) << rc.name;
}

// The numbers are the updates of b, c and d. A Simultaneous b gets 1 in every row because it comes
// before a; a StepByStep b gets 1 when its chunk outlives the callback. A chunk requested in the
// callback can be stepped in the same call, so d gets 1 in "play", but 0 in "step: play", where it
// waits behind b and c. A nested update gives the same counts as no action.
INSTANTIATE_TEST_SUITE_P(
    Acts, Reentry,
    ::testing::Values(
        ReentryCase{"none", TweenerType::Simultaneous, Act::None, 1, 1, 0, true},
        ReentryCase{"stop", TweenerType::Simultaneous, Act::Stop, 1, 0, 0, false},
        ReentryCase{"fast-forward", TweenerType::Simultaneous, Act::FastForward, 1, 0, 0, false},
        ReentryCase{"clear", TweenerType::Simultaneous, Act::Clear, 1, 0, 0, false},
        ReentryCase{"clear, play", TweenerType::Simultaneous, Act::ClearThenPlay, 1, 0, 1, true},
        ReentryCase{"play", TweenerType::Simultaneous, Act::Play, 1, 1, 1, true},
        ReentryCase{"stop another", TweenerType::Simultaneous, Act::StopOther, 1, 0, 0, true},
        ReentryCase{"nested update", TweenerType::Simultaneous, Act::NestedUpdate, 1, 1, 0, true},
        ReentryCase{"step: none", TweenerType::StepByStep, Act::None, 1, 0, 0, true},
        ReentryCase{"step: stop", TweenerType::StepByStep, Act::Stop, 0, 0, 0, false},
        ReentryCase{"step: fast-forward", TweenerType::StepByStep, Act::FastForward, 0, 0, 0, false},
        ReentryCase{"step: clear, play", TweenerType::StepByStep, Act::ClearThenPlay, 0, 0, 1, true},
        ReentryCase{"step: play", TweenerType::StepByStep, Act::Play, 1, 0, 0, true},
        ReentryCase{"step: nested update", TweenerType::StepByStep, Act::NestedUpdate, 1, 0, 0, true}));
