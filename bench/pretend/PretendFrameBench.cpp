// One frame pass of a pretend scene of N objects (the argument: 250 to 4,000)
// with 4 event-driven components each (two switches, a collider, a save
// trigger), one in five running an endless tween, and one broadcast event per
// frame that every component is offered. Reports the time per frame and per
// object (flat when the pass grows as its objects do), the share of a 60 Hz
// frame, and the allocations per frame (counted by the replaced global operator new);
// and the unloading of such a scene, per object.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/common/AllocationCount.h"
#include "bench/common/PretendBenchScene.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Scene.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/controllers/PtdCollider.h"
#include "pretend/save/PtdSaveRecord.h"
#include "tween/TweenMove.h"

namespace {

using namespace Pavrel::Pretend;

// one object in this many runs a tween
constexpr int kTweenEvery = 5;
constexpr float kFrame = 1.0f / 60.0f;

ActivatorEv Activator(std::string id, bool flag) {
    ActivatorEv ev;
    ev.m_type = EventScope::Global;
    ev.m_eventId = std::move(id);
    ev.m_flag = flag;
    return ev;
}

void AddObject(Platform::Node& main, int i) {
    Platform::Node& node = main.CreateChild("obj" + std::to_string(i));
    node.GetRect().SetAnchoredPosition({float(i % 25) * 40 - 500, float(i / 25) * 45 - 450});
    node.GetRect().SetSizeDelta({36, 36});
    node.AddBehaviour<PtdObject>().m_isSaveable = i % 2 == 0;
    for (int s = 0; s < 2; ++s) {
        auto& toggle = node.AddBehaviour<PtdComponentActive>();
        toggle.m_activateEvs = {Activator("on" + std::to_string(i), true), Activator("off" + std::to_string(i), false)};
    }
    auto& collider = node.AddBehaviour<PtdCollider>();
    collider.m_colliders.emplace_back("area" + std::to_string(i), &node);
    collider.m_activateEvs = {Activator("solid" + std::to_string(i), true)};
    auto& saver = node.AddBehaviour<PtdSaveRecord>();
    saver.m_shouldSaveEvs = std::make_shared<BaseReceiverEv>();
    saver.m_shouldSaveEvs->m_type = EventScope::Global;
    saver.m_shouldSaveEvs->m_eventId = "save_now";
    if (i % kTweenEvery == 0) {
        auto& tween = node.AddBehaviour<Pavrel::Tween::TweenMove>();
        tween.m_tweenData.m_id = "tw_idle";
        tween.m_type = Pavrel::Tween::TargetType::Rect;
        tween.m_moveData.emplace_back(node.GetRect().AnchoredPosition() + Platform::Vec2{0, 20}, 0.7f,
                                      Pavrel::Tween::TweenType::To, Pavrel::Tween::Easing::Linear, 0.0f);
        tween.m_loopData = Pavrel::Tween::LoopData(-1, Pavrel::Tween::Loop::Yoyo);
    }
}

// A started scene of `objects` objects, its tweens playing.
class BenchScene {
public:
    explicit BenchScene(int objects) : m_scene("pretend", 1080, 1920) {
        Platform::Node& main = m_scene.Main();
        for (int i = 0; i < objects; ++i) AddObject(main, i);
        Engine().RunFrame(kFrame);
        game = m_scene.Game();
        for (int i = 0; i < objects; i += kTweenEvery)
            game->GetObjectById("obj" + std::to_string(i))->Tweener().PlayExistingAll();
        sender = main.Child(0)->GetBehaviour<PtdComponentActive>();
    }

    Platform::Engine& Engine() { return m_scene.Engine(); }

private:
    Bench::PretendBenchScene m_scene;

public:
    PtdGameController* game = nullptr;
    PtdComponentActive* sender = nullptr;
};

void Report(benchmark::State& state, size_t allocations) {
    state.counters["ns/object"] = benchmark::Counter(double(state.range(0)) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
    // share of a 60 Hz frame, percent: 100 * (seconds per frame) / (1 / 60 s)
    state.counters["budget_%"] = benchmark::Counter(1.0 / 6000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

// The game controller's frame pass (controllers, objects with their tweens and
// handlers) and one broadcast.
void ScenePass(benchmark::State& state) {
    BenchScene scene(int(state.range(0)));
    const BaseSenderEv ev("bench", "tick");
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        scene.game->UpdateSceneController(kFrame);
        scene.sender->BroadcastEvent(ev);
        allocations += Bench::Allocations() - before;
    }
    Report(state, allocations);
}
BENCHMARK(ScenePass)->Unit(benchmark::kMicrosecond)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);

// The whole engine frame around it (input, behaviours, routines, no drawing).
void EngineFrame(benchmark::State& state) {
    BenchScene scene(int(state.range(0)));
    const BaseSenderEv ev("bench", "tick");
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        scene.Engine().RunFrame(kFrame);
        scene.sender->BroadcastEvent(ev);
        allocations += Bench::Allocations() - before;
    }
    Report(state, allocations);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);

// The scene going with its engine (every behaviour's OnDestroy, then freeing),
// after a frame.
void Unload(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BenchScene>(int(state.range(0)));
        state.ResumeTiming();
        scene.reset();
    }
    state.counters["ns/object"] = benchmark::Counter(double(state.range(0)) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
}
BENCHMARK(Unload)->Unit(benchmark::kMillisecond)->Arg(250)->Arg(1000)->Arg(4000);

}  // namespace

BENCHMARK_MAIN();
