// 10,000 move tweens with mixed easing, advanced one 60 Hz frame per iteration,
// against the same workload on tweeny and in a hand-written loop over the same
// curves (the floor: no tween machinery at all). All write every value into the node's
// rect. Ours run as the game runs them, in one chainer's chunk, and also each
// updated by its owner one call at a time. Allocations made during the timed frames
// are counted by a replaced global operator new.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"
#include "tween/Easings.h"

namespace {
std::atomic<size_t> g_allocations{0};
}  // namespace

// Kept out of line: inlined, g++ 12 mistakes the malloc / free pair for a mismatch.
[[gnu::noinline]] void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {
using namespace Pavrel::Tween;

constexpr int kTweens = 10000;
// seconds and milliseconds of one frame
constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kFrameMs = 16;

// Deterministic spread of targets and durations (1 to 3 s).
Platform::Vec2 TargetOf(int i) { return {float((i * 37) % 1000), float((i * 91) % 1800)}; }
float SecondsOf(int i) { return 1.0f + float(i % 200) / 100.0f; }

struct Nodes {
    Platform::Scene scene{"bench", 0, false};
    std::vector<Platform::Node*> nodes;
    Nodes() {
        Platform::Node& root = scene.CreateRoot("Canvas");
        nodes.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i) nodes.push_back(&root.CreateChild("n" + std::to_string(i)));
    }
};

struct OurTweens {
    Nodes n;
    std::vector<std::unique_ptr<ITween>> tweens;
    OurTweens() {
        tweens.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i) {
            // every curve in turn; endless restarts, so that nothing is played anew
            tweens.push_back(std::make_unique<CTweenMove>(
                "m", TargetType::Rect, *n.nodes[size_t(i)],
                std::vector<MoveData>{
                    MoveData(TargetOf(i), SecondsOf(i), TweenType::To, Easing(i % 25), 0.0f)},
                LoopData(-1, Loop::Restart)));
        }
    }
};

template <class Frame>
void Measure(benchmark::State& state, const OurTweens& ours, Frame frame) {
    const size_t before = g_allocations.load();
    size_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    benchmark::DoNotOptimize(ours.n.nodes.back()->GetRect().AnchoredPosition());
}

// One chunk of all the tweens, as an object's chainer plays its chains.
void Ours(benchmark::State& state) {
    OurTweens ours;
    std::vector<ITween*> all;
    for (const auto& t : ours.tweens) all.push_back(t.get());
    CTweenChainer chainer;
    chainer.PlayOnly(all);
    Measure(state, ours, [&] { chainer.Update(kFrame); });
}

// Each tween updated on its own, as a component updates the one tween it holds.
void OursOneByOne(benchmark::State& state) {
    OurTweens ours;
    for (const auto& t : ours.tweens) t->Play();
    Measure(state, ours, [&] {
        for (const auto& t : ours.tweens) t->UpdateTween(kFrame);
    });
}

// The same moves as plain data and one loop: elapsed time, restart, curve, write.
void Floor(benchmark::State& state) {
    Nodes n;
    struct Move {
        Platform::Vec2 to;
        float seconds;
        float elapsed;
        Easing ease;
    };
    std::vector<Move> moves;
    moves.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) moves.push_back({TargetOf(i), SecondsOf(i), 0.0f, Easing(i % 25)});
    for (auto _ : state) {
        for (size_t i = 0; i < moves.size(); ++i) {
            Move& m = moves[i];
            m.elapsed += kFrame;
            if (m.elapsed >= m.seconds) m.elapsed -= m.seconds;
            const float u = CEasings::GetEasing(m.elapsed / m.seconds, m.ease);
            n.nodes[i]->GetRect().SetAnchoredPosition(m.to * u);
        }
    }
    benchmark::DoNotOptimize(n.nodes.back()->GetRect().AnchoredPosition());
}

// tweeny's counterparts of the 25 curves, in the same order.
tweeny::tween<float, float> TweenyOf(int i) {
    const Platform::Vec2 to = TargetOf(i);
    auto t = tweeny::from(0.0f, 0.0f).to(to.x, to.y).during(uint32_t(SecondsOf(i) * 1000.0f));
    using e = tweeny::easing;
    switch (i % 25) {
        case 1:
            t.via(e::quadraticIn);
            break;
        case 2:
            t.via(e::quadraticOut);
            break;
        case 3:
            t.via(e::quadraticInOut);
            break;
        case 4:
            t.via(e::cubicIn);
            break;
        case 5:
            t.via(e::cubicOut);
            break;
        case 6:
            t.via(e::cubicInOut);
            break;
        case 7:
            t.via(e::quarticIn);
            break;
        case 8:
            t.via(e::quarticOut);
            break;
        case 9:
            t.via(e::quarticInOut);
            break;
        case 10:
            t.via(e::exponentialIn);
            break;
        case 11:
            t.via(e::exponentialOut);
            break;
        case 12:
            t.via(e::exponentialInOut);
            break;
        case 13:
            t.via(e::circularIn);
            break;
        case 14:
            t.via(e::circularOut);
            break;
        case 15:
            t.via(e::circularInOut);
            break;
        case 16:
            t.via(e::quinticIn);
            break;
        case 17:
            t.via(e::quinticOut);
            break;
        case 18:
            t.via(e::quinticInOut);
            break;
        case 19:
            t.via(e::bounceIn);
            break;
        case 20:
            t.via(e::bounceOut);
            break;
        case 21:
            t.via(e::bounceInOut);
            break;
        case 22:
            t.via(e::backIn);
            break;
        case 23:
            t.via(e::backOut);
            break;
        case 24:
            t.via(e::backInOut);
            break;
        default:
            t.via(e::linear);
            break;
    }
    return t;
}

void Tweeny(benchmark::State& state) {
    Nodes n;
    std::vector<tweeny::tween<float, float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) tweens.push_back(TweenyOf(i));
    const size_t before = g_allocations.load();
    size_t frames = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < tweens.size(); ++i) {
            auto& t = tweens[i];
            if (t.progress() >= 1.0f) t.seek(0.0f, true);  // restart, as the loop above does
            const auto& v = t.step(kFrameMs);
            n.nodes[i]->GetRect().SetAnchoredPosition({v[0], v[1]});
        }
        ++frames;
    }
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    benchmark::DoNotOptimize(n.nodes.back()->GetRect().AnchoredPosition());
}

BENCHMARK(Ours)->Name("pavrel/10000_move_tweens")->Unit(benchmark::kMicrosecond);
BENCHMARK(OursOneByOne)->Name("pavrel/10000_move_tweens_one_by_one")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweeny)->Name("tweeny/10000_move_tweens")->Unit(benchmark::kMicrosecond);
BENCHMARK(Floor)->Name("floor/10000_eased_moves")->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the time per frame of each and their ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // single runs, or the mean of repetitions
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                m_perFrame[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Summarise() const {
        const auto ours = m_perFrame.find("pavrel/10000_move_tweens");
        const auto theirs = m_perFrame.find("tweeny/10000_move_tweens");
        const auto floor = m_perFrame.find("floor/10000_eased_moves");
        if (ours == m_perFrame.end() || theirs == m_perFrame.end() || floor == m_perFrame.end()) return;
        std::printf("per frame: pavrel %.1f us, tweeny %.1f us, hand-written floor %.1f us\n", ours->second,
                    theirs->second, floor->second);
        std::printf("pavrel / floor %.2f (goal <= 1.5); pavrel / tweeny %.2f (goal <= 0.5 unless tweeny is near "
                    "the floor: tweeny / floor %.2f)\n",
                    ours->second / floor->second, ours->second / theirs->second, theirs->second / floor->second);
        if (const auto one = m_perFrame.find("pavrel/10000_move_tweens_one_by_one"); one != m_perFrame.end())
            std::printf("one by one: pavrel %.1f us, / floor %.2f, / tweeny %.2f\n", one->second,
                        one->second / floor->second, one->second / theirs->second);
    }

private:
    std::map<std::string, double> m_perFrame;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summarise();
    benchmark::Shutdown();
    return 0;
}
