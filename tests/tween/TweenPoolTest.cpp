#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/tween/TweenFixture.h"
#include "tween/CTween.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"
#include "util/ImageExtensions.h"

using namespace Pavrel::Tween;
using Platform::Node;
using Platform::Vec2;
using Testing::TweenFixture;

namespace {
// Writes through the adapter interface only (it has no plain write), so that every
// step of a tween on it is the tween's own: what the pooled steps must match.
class ThroughAdapter : public ITweenTarget<TweenMoveData> {
public:
    explicit ThroughAdapter(Node& node) : m_node(node) {}
    TweenMoveData& GetTargetData(TweenMoveData& data) override {
        data.TargetData = TweenValues(m_node.GetRect().AnchoredPosition());
        return data;
    }
    void SetTargetData(const TweenMoveData& data) override {
        if (data.TargetData.size() >= 2) m_node.GetRect().SetAnchoredPosition(data.TargetData.ToVec2());
    }

private:
    Node& m_node;
};

// The same for an image's colour: four values.
class ThroughColor : public ITweenTarget<TweenColorData> {
public:
    explicit ThroughColor(Node& node) : m_node(node) {}
    TweenColorData& GetTargetData(TweenColorData& data) override {
        data.TargetData = TweenValues(m_node.image->color);
        return data;
    }
    void SetTargetData(const TweenColorData& data) override {
        Pavrel::ImageExtensions::SetColor(*m_node.image, data.TargetData.Span());
    }

private:
    Node& m_node;
};

struct PoolCase {
    std::string name;
    std::vector<MoveData> moves;
    LoopData loop;
    // cycled through, one per frame
    std::vector<float> dts;
};

MoveData To(Vec2 pos, float duration, float delay, Easing ease) {
    return MoveData(pos, duration, TweenType::To, ease, delay);
}

// The segments CTweenMove plays from (0, 0).
std::vector<TweenLerpData> SegmentsOf(const std::vector<MoveData>& moves) {
    std::vector<TweenLerpData> segments;
    TweenValues prev{0.0f, 0.0f};
    for (const MoveData& m : moves) {
        const TweenValues end =
            m.m_tween.m_tweenType == TweenType::By ? prev + TweenValues(m.m_pos) : TweenValues(m.m_pos);
        segments.emplace_back(prev, end, m.m_tween);
        prev = end;
    }
    return segments;
}

class PooledSteps : public TweenFixture, public ::testing::WithParamInterface<PoolCase> {
protected:
    Node& chunked = root.CreateChild("chunked");
    Node& direct = root.CreateChild("direct");
    Node& reference = root.CreateChild("reference");
    Node& pausedReference = root.CreateChild("pausedReference");
};

// Every frame of a pooled tween, stepped in a chunk's loop or through its own
// update (paused for a while), is bit for bit the frame of the same tween whose
// every step goes its own way.
TEST_P(PooledSteps, MatchTheTweensOwnStepsExactly) {
    const PoolCase& c = GetParam();
    CTweenMove move("m", TargetType::Rect, chunked, c.moves, c.loop);
    CTweenChainer chainer;
    ITween* tweens[] = {&move};
    chainer.PlayOnly(tweens);
    CTween<TweenMoveData> pooled(TargetType::Rect, direct, "d");
    pooled.Play(SegmentsOf(c.moves), c.loop);
    ThroughAdapter through(reference), pausedThrough(pausedReference);
    CTween<TweenMoveData> own(through, SegmentsOf(c.moves), c.loop);
    CTween<TweenMoveData> pausedOwn(pausedThrough, SegmentsOf(c.moves), c.loop);
    for (int frame = 0; frame < 300; ++frame) {
        const float dt = c.dts[size_t(frame) % c.dts.size()];
        if (frame == 10) {
            pooled.Pause();
            pausedOwn.Pause();
        }
        if (frame == 20) {
            pooled.Resume();
            pausedOwn.Resume();
        }
        ASSERT_EQ(chainer.Update(dt), own.UpdateTween(dt)) << "frame " << frame;
        ASSERT_EQ(pooled.UpdateTween(dt), pausedOwn.UpdateTween(dt)) << "frame " << frame;
        ASSERT_EQ(chunked.GetRect().AnchoredPosition(), reference.GetRect().AnchoredPosition())
            << "frame " << frame;
        ASSERT_EQ(direct.GetRect().AnchoredPosition(), pausedReference.GetRect().AnchoredPosition())
            << "frame " << frame;
        ASSERT_EQ(move.IsPlaying(), own.IsPlaying());
    }
    // and they end together, on the same spot, also when fast-forwarded
    move.FastForward();
    own.FastForward();
    EXPECT_EQ(chunked.GetRect().AnchoredPosition(), reference.GetRect().AnchoredPosition());
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, PooledSteps,
    ::testing::Values(
        PoolCase{"Once", {To({100, 50}, 0.5f, 0.0f, Easing::Linear)}, LoopData(0), {1.0f / 60}},
        PoolCase{"EndlessRestartsOvershooting",
                 {To({100, 0}, 1.0f, 0.0f, Easing::OutBack)},
                 LoopData(-1),
                 {1.0f / 30}},
        PoolCase{"RestartsWithADelayAndUnevenFrames",
                 {To({40, 80}, 0.3f, 0.1f, Easing::InOutBounce)},
                 LoopData(2),
                 {1.0f / 60, 0.0f, 0.05f, 0.3f}},
        PoolCase{"TwoSegmentsYoyo",
                 {To({50, 0}, 0.2f, 0.0f, Easing::InQuad),
                  MoveData({0, 50}, 0.3f, TweenType::By, Easing::OutCubic, 0.05f)},
                 LoopData(1, Loop::Yoyo),
                 {1.0f / 60}},
        PoolCase{"EndlessYoyoWithADelay",
                 {To({-30, 20}, 0.25f, 0.25f, Easing::OutExpo)},
                 LoopData(-1, Loop::Yoyo),
                 {1.0f / 60, 0.1f}},
        PoolCase{"ZeroSeconds", {To({10, 10}, 0.0f, 0.0f, Easing::Linear)}, LoopData(3), {1.0f / 60, 0.0f}},
        PoolCase{"AnEasingOutsideTheTable", {To({70, -70}, 0.4f, 0.0f, Easing(30))}, LoopData(-1), {0.07f}},
        PoolCase{"FramesLongerThanTheRun", {To({5, 5}, 0.2f, 0.1f, Easing::InOutCirc)}, LoopData(4), {0.5f}}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

// The writes other than a move go through the same table of writes as their
// adapters: four values here, restarting after a delay.
using PooledWrites = TweenFixture;

TEST_F(PooledWrites, ColourStepsMatchTheTweensOwnStepsExactly) {
    Node& pooledNode = root.CreateChild("pooled");
    Node& ownNode = root.CreateChild("own");
    pooledNode.image.emplace();
    ownNode.image.emplace();
    const auto segments = [] {
        std::vector<TweenLerpData> s;
        s.emplace_back(TweenValues{1, 0.5f, 0.25f, 1}, TweenValues{0, 1, 0.75f, 0.2f},
                       TweenData(Easing::OutBounce, MakeTime(0.4f, 0.1f)));
        return s;
    };
    CTween<TweenColorData> pooled(TargetType::Image, pooledNode, "p");
    pooled.Play(segments(), LoopData(-1));
    ThroughColor through(ownNode);
    CTween<TweenColorData> own(through, segments(), LoopData(-1));
    const float dts[] = {1.0f / 60, 0.0f, 0.05f, 0.3f};
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_EQ(pooled.UpdateTween(dts[frame % 4]), own.UpdateTween(dts[frame % 4]));
        ASSERT_EQ(pooledNode.image->color, ownNode.image->color) << "frame " << frame;
    }
}

class PoolInChunks : public TweenFixture {
protected:
    std::unique_ptr<CTweenMove> Move(Node& node, Vec2 to, float seconds, LoopData loop = {}) {
        return std::make_unique<CTweenMove>(
            "m", TargetType::Rect, node, std::vector<MoveData>{To(to, seconds, 0.0f, Easing::Linear)}, loop);
    }
    // Plays the tween and ends its delay: its run is in the pool from here.
    static void Arm(CTweenMove& move) {
        move.Play();
        move.UpdateTween(kArmStep);
    }
    static constexpr float kArmStep = 0.001f;
};

// A tween killed by an earlier tween's callback leaves its record to the next
// tween taken in the same frame; the chunk that still lists the killed one must
// not step the newcomer through it.
TEST_F(PoolInChunks, ARecordFreedByAKillServesTheNextTweenOnly) {
    Node& a = root.CreateChild("a");
    Node& b = root.CreateChild("b");
    Node& c = root.CreateChild("c");
    auto killer = Move(a, {10, 0}, 0.05f);
    auto victim = Move(b, {100, 0}, 10.0f, LoopData(-1));
    TweenSlot victimSlot;
    std::unique_ptr<CTweenMove> newcomer;
    // finished tweens are updated (and call back) again on every frame
    killer->SetCompleteCallback([&] {
        if (!victim) return;
        victimSlot = victim->PoolSlot();
        victim.reset();
        newcomer = Move(c, {0, 100}, 1.0f);
        Arm(*newcomer);
    });
    CTweenChainer chainer;
    ITween* both[] = {killer.get(), victim.get()};
    chainer.PlayOnly(both);
    for (int frame = 0; frame < 5 && victim; ++frame) chainer.Update(0.1f);
    ASSERT_EQ(victim, nullptr);
    ASSERT_NE(newcomer, nullptr);
    ASSERT_EQ(newcomer->PoolSlot().index, victimSlot.index) << "the freed record was taken again";
    EXPECT_EQ(c.GetRect().AnchoredPosition(), (Vec2{0, 0}))
        << "only its own update has run: it shows its start";
    const Vec2 b0 = b.GetRect().AnchoredPosition();
    chainer.Update(0.1f);
    EXPECT_EQ(c.GetRect().AnchoredPosition(), (Vec2{0, 0})) << "the chunk never steps the newcomer";
    EXPECT_EQ(b.GetRect().AnchoredPosition(), b0);
    EXPECT_TRUE(newcomer->UpdateTween(0.5f));
    EXPECT_EQ(c.GetRect().AnchoredPosition(), (Vec2{0, 50})) << "the run started when its delay ended";
}

// A callback that takes so many records that the pool moves them, in the middle
// of a chunk's loop: the tweens after it step on as a twin chunk's do.
TEST_F(PoolInChunks, ThePoolMayGrowWhileAChunkSteps) {
    constexpr int kLater = 20;
    CTweenChainer growing, twin;
    std::vector<std::unique_ptr<CTweenMove>> tweens, grown;
    std::vector<Node*> laterNodes, twinNodes;
    auto chunkOf = [&](CTweenChainer& chainer, bool grows, std::vector<Node*>& nodes) {
        std::vector<ITween*> chunk;
        auto first = Move(root.CreateChild("first"), {1, 0}, 0.05f);
        if (grows)
            first->SetCompleteCallback([&] {
                if (!grown.empty()) return;  // it calls back on every later frame
                for (int i = 0; i < 5000; ++i) {
                    grown.push_back(Move(root.CreateChild("grown"), {1, 1}, 5.0f));
                    Arm(*grown.back());
                }
            });
        chunk.push_back(first.get());
        tweens.push_back(std::move(first));
        for (int i = 0; i < kLater; ++i) {
            nodes.push_back(&root.CreateChild("later"));
            tweens.push_back(Move(*nodes.back(), {float(10 * i), 3}, 0.5f + 0.1f * float(i), LoopData(-1)));
            chunk.push_back(tweens.back().get());
        }
        chainer.PlayOnly(chunk);
    };
    chunkOf(growing, true, laterNodes);
    chunkOf(twin, false, twinNodes);
    for (int frame = 0; frame < 60; ++frame) {
        growing.Update(1.0f / 30);
        twin.Update(1.0f / 30);
        for (int i = 0; i < kLater; ++i)
            ASSERT_EQ(laterNodes[size_t(i)]->GetRect().AnchoredPosition(),
                      twinNodes[size_t(i)]->GetRect().AnchoredPosition())
                << "frame " << frame << ", tween " << i;
    }
    EXPECT_EQ(grown.size(), 5000u);
}

// A completion callback that restarts a tween whose run the pool holds: the same
// update then reaches it through its own path, which starts it from where it is.
TEST_F(PoolInChunks, ATweenRestartedByACallbackIsTakenBackFromThePool) {
    Node& a = root.CreateChild("a");
    Node& b = root.CreateChild("b");
    auto first = Move(a, {10, 0}, 0.25f);
    auto second = Move(b, {100, 0}, 1.0f);
    bool restarted = false;
    Vec2 whenRestarted;
    first->SetCompleteCallback([&] {
        if (restarted) return;  // it calls back on every later frame
        restarted = true;
        whenRestarted = b.GetRect().AnchoredPosition();
        second->Play();
    });
    CTweenChainer chainer;
    ITween* both[] = {first.get(), second.get()};
    chainer.PlayOnly(both);
    // the fourth update finishes the first, whose callback restarts the second,
    // which that same update then starts from where it was
    for (int frame = 0; frame < 4; ++frame) chainer.Update(0.1f);
    ASSERT_TRUE(restarted);
    EXPECT_GT(whenRestarted.x, 0.0f);
    EXPECT_EQ(b.GetRect().AnchoredPosition(), whenRestarted);
    chainer.Update(0.5f);
    EXPECT_NEAR(b.GetRect().AnchoredPosition().x, whenRestarted.x + 0.5f * (100.0f - whenRestarted.x), 1e-4f)
        << "half way from there";
}

// A node destroyed under a pooled run: nothing is written any more, not even to
// an object that takes the node's place, and the run's time passes as on a live node.
TEST_F(PoolInChunks, ARunWhoseNodeIsDestroyedTouchesNothing) {
    auto other = std::make_unique<Platform::Scene>("other", 1, false);
    auto framesLeft = [&](Node& node, bool destroy) {
        auto move = Move(node, {10, 0}, 0.5f);
        CTweenChainer chainer;
        ITween* one[] = {move.get()};
        chainer.PlayOnly(one);
        chainer.Update(0.1f);
        chainer.Update(0.1f);
        if (destroy) other.reset();
        int frames = 0;
        while (chainer.Update(0.1f) && frames < 100) ++frames;
        return frames;
    };
    const int alive = framesLeft(root.CreateChild("alive"), false);
    const int destroyed = framesLeft(other->CreateRoot("gone"), true);
    EXPECT_EQ(destroyed, alive);
    auto next = std::make_unique<Platform::Scene>("next", 2, false);
    EXPECT_EQ(next->CreateRoot("newcomer").GetRect().AnchoredPosition(), (Vec2{0, 0}));
}

}  // namespace
