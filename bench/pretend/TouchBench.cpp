// Touch and placement costs on a pretend scene.
// DragFrame: one object dragged (a pointer move per frame, clamped to a border)
// over a scene of 500 objects, 50 of them colliders and 20 falling under gravity
// past three grounds; the whole engine frame (input routing, gesture, drag,
// controllers, objects; no drawing).
// DropCheck: the drop of an object onto 50 overlapping colliders, from the
// release to the collision found (the last collider tested is the one that
// triggers), so that every overlap is tested.
// CloneAndUndo: a copy shown by a clone event and hidden again by an undo event,
// and a copy placed at a random point by a selection and taken back, through
// the scene's broadcast: the pools were filled at start.
// All report the allocations per iteration (the global operator new is counted).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/common/AllocationCount.h"
#include "bench/common/PretendBenchScene.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Scene.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/components/placement/PtdCloneable.h"
#include "pretend/components/placement/PtdGravityable.h"
#include "pretend/components/placement/PtdGroundable.h"
#include "pretend/components/placement/PtdTapCloneable.h"
#include "pretend/components/placement/PtdTapCloneableCore.h"
#include "pretend/components/touch/PtdDraggable.h"
#include "pretend/controllers/PtdCollider.h"
#include "pretend/controllers/PtdCollisionController.h"

namespace {

using namespace Pavrel::Pretend;
using Platform::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// An empty started pretend scene on a 540 x 960 screen whose canvas has scale 1;
// objects are added under Canvas/Main before the first frame.
class BenchScene {
public:
    BenchScene() : m_scene("touch", 540, 960), main(&m_scene.Main()) {}
    Platform::Node& Add(const std::string& name, Vec2 pos, Vec2 size) {
        Platform::Node& node = main->CreateChild(name);
        node.GetRect().SetAnchoredPosition(pos);
        node.GetRect().SetSizeDelta(size);
        node.AddBehaviour<PtdObject>();
        return node;
    }
    static PtdCollider& AddCollider(Platform::Node& node, const std::string& id) {
        auto& collider = node.AddBehaviour<PtdCollider>();
        collider.m_colliders.emplace_back(id, &node);
        return collider;
    }
    // The first frame: the game controller starts.
    void Start() {
        Engine().RunFrame(kFrame);
        game = m_scene.Game();
    }
    void Pointer(Platform::RawPointer::Type type, Vec2 screen) {
        Engine().GetInput().PushPointer({type, 0, screen});
    }
    Platform::Engine& Engine() { return m_scene.Engine(); }

private:
    Bench::PretendBenchScene m_scene;

public:
    Platform::Node* main = nullptr;
    PtdGameController* game = nullptr;
};

void ReportAllocations(benchmark::State& state, size_t allocations) {
    state.counters["allocs/iter"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void DragFrame(benchmark::State& state) {
    BenchScene scene;
    Platform::Node& field = scene.main->CreateChild("field");
    field.GetRect().SetSizeDelta({400, 400});
    Platform::Node& dragged = scene.Add("dragged", {0, 0}, {80, 80});
    dragged.image.emplace();
    dragged.image->catchesPointer = true;
    auto& drag = dragged.AddBehaviour<PtdDraggable>();
    drag.m_isUsingBorder = true;
    drag.m_border = &field;
    for (int i = 0; i < 3; ++i)
        scene.Add("ground" + std::to_string(i), {2000.0f + 300 * i, -470}, {200, 20})
            .AddBehaviour<PtdGroundable>()
            .m_groundArea = scene.main->Find("ground" + std::to_string(i));
    for (int i = 0; i < 499; ++i) {
        Platform::Node& node = scene.Add("obj" + std::to_string(i),
                                         {float(i % 25) * 20 - 250, float(i / 25) * 40 - 400}, {16, 16});
        if (i < 50)
            BenchScene::AddCollider(node, "area" + std::to_string(i));
        else if (i < 70)
            node.AddBehaviour<PtdGravityable>();
        else
            node.AddBehaviour<PtdComponentActive>();
    }
    scene.Start();
    for (int i = 50; i < 70; ++i)
        scene.game->ProcessComponentInteraction(*scene.game->GetObjectById("obj" + std::to_string(i)));
    // canvas (0, 0) is screen (270, 480); the drag begins 6 pixels on
    scene.Pointer(Platform::RawPointer::Type::Down, {270, 480});
    scene.Pointer(Platform::RawPointer::Type::Move, {276, 480});
    scene.Engine().RunFrame(kFrame);
    size_t allocations = 0, frame = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        scene.Pointer(Platform::RawPointer::Type::Move, {++frame % 2 ? 310.0f : 340.0f, 480});
        scene.Engine().RunFrame(kFrame);
        allocations += Bench::Allocations() - before;
    }
    if (!scene.game->GetObjectById("dragged")->IsInAction) state.SkipWithError("the drag did not hold");
    ReportAllocations(state, allocations);
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond);

void DropCheck(benchmark::State& state) {
    BenchScene scene;
    Platform::Node& dropped = scene.Add("dropped", {0, 0}, {40, 40});
    auto& collider = BenchScene::AddCollider(dropped, "dropped");
    // only the far, large collider (tested last: far ones go to the back) triggers
    collider.m_collisionTriggers.emplace_back("dropped", "target");
    for (int i = 0; i < 49; ++i)
        BenchScene::AddCollider(
            scene.Add("near" + std::to_string(i), {float(i % 7) * 5 - 15, float(i / 7) * 5 - 15}, {60, 60}),
            "near" + std::to_string(i));
    BenchScene::AddCollider(scene.Add("target", {0, 120}, {300, 300}), "target");
    scene.Start();
    PtdObject& obj = *scene.game->GetObjectById("dropped");
    auto* collisions = scene.game->GetComponentController<PtdCollisionController>();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        scene.game->ProcessComponentInteraction(obj);
        collisions->UpdateController(kFrame);
        allocations += Bench::Allocations() - before;
    }
    ReportAllocations(state, allocations);
}
BENCHMARK(DropCheck)->Unit(benchmark::kMicrosecond);

CloneableEv CloneRecord() {
    CloneableEv record;
    record.m_type = EventScope::Global;
    record.m_senderId = "sender";
    record.m_eventId = "topping_";
    record.m_compareEvType = Pavrel::ComparisonType::StartsWith;
    record.m_maxSize = 100;
    return record;
}

BaseReceiverEv UndoRecord() {
    BaseReceiverEv record;
    record.m_type = EventScope::Global;
    record.m_senderId = "sender";
    record.m_eventId = "undo";
    return record;
}

void CloneAndUndo(benchmark::State& state) {
    BenchScene scene;
    Platform::Node& tray = scene.Add("tray", {0, 0}, {300, 100});
    Platform::Node& topping = tray.CreateChild("topping");
    topping.image.emplace();
    auto& cloneable = tray.AddBehaviour<PtdCloneable>();
    cloneable.m_reference = &topping;
    cloneable.m_cloneArea = &tray;
    cloneable.m_spriteFolders = {"cake"};
    cloneable.m_maxCount = 64;
    cloneable.m_cloneEvs = {CloneRecord()};
    cloneable.m_undoEvs = {UndoRecord()};
    Platform::Node& board = scene.Add("board", {0, 200}, {10, 10});
    Platform::Node& piece = board.CreateChild("piece");
    piece.image.emplace();
    Platform::Node& spot = scene.Add("spot", {0, -200}, {200, 100});
    auto& target = spot.AddBehaviour<PtdTapCloneable>();
    auto& core = board.AddBehaviour<PtdTapCloneableCore>();
    core.m_isAutoPlacement = true;
    core.m_reference = &piece;
    core.m_spriteFolders = {"cake"};
    core.m_maxCount = 64;
    core.m_tapCloneable = {&target};
    core.m_cloneEvs = {CloneRecord()};
    core.m_undoEvs = {UndoRecord()};
    Platform::Node& sender = scene.Add("sender", {0, 400}, {10, 10});
    auto& send = sender.AddBehaviour<PtdComponentActive>();
    scene.Start();
    const BaseSenderEv clone("sender", "topping_sprinkles"), undo("sender", "undo");
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        send.BroadcastEvent(clone);
        send.BroadcastEvent(undo);
        allocations += Bench::Allocations() - before;
    }
    send.BroadcastEvent(clone);
    const Platform::Node* shown = tray.Find("topping63");
    if (!shown || !shown->ActiveSelf() || !spot.Find("piece63")) state.SkipWithError("nothing was shown");
    ReportAllocations(state, allocations);
}
BENCHMARK(CloneAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace
