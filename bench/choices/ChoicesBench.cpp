// Frame passes of two scenes: a selection strip of 200 items that the finger
// scrolls for half a second and then lets glide for half a second, over and over;
// and a screen manager switching between two views of 10 tweening nodes each, a
// new switch as soon as the last has finished. Reports the time per frame, its
// share of a 60 Hz frame, and the allocations per frame (counted by the replaced
// global operator new).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/Registration.h"
#include "bench/common/AllocationCount.h"
#include "core/Registration.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "pretend/PtdGameController.h"
#include "pretend/Registration.h"
#include "pretend/components/choices/PtdSelection.h"
#include "tween/Registration.h"
#include "ui/CScreenManager.h"
#include "ui/ScreenRegistration.h"

namespace {

using nlohmann::json;

constexpr int kStripItems = 200;
constexpr int kNodesPerView = 10;
constexpr float kFrame = 1.0f / 60.0f;

// A content folder of its own: the built one's templates and sprites, plus a
// sprite folder "strip" of kStripItems pictures for the strip.
class BenchContent {
public:
    BenchContent() {
        Platform::Log::SetEcho(false);
        Pavrel::Core::RegisterBehaviours();
        Pavrel::Tween::RegisterBehaviours();
        Pavrel::Audio::RegisterBehaviours();
        Pavrel::UI::RegisterScreenBehaviours();
        Pavrel::Pretend::RegisterBehaviours();
        m_folder =
            std::filesystem::temp_directory_path() / ("pavrel-bench-choices-" + std::to_string(::getpid()));
        const std::filesystem::path built = PAVREL_CONTENT_DIR;
        std::filesystem::create_directories(m_folder / "content/sprites/strip");
        for (const char* part : {"templates", "scenes", "sounds"})
            std::filesystem::create_directory_symlink(built / part, m_folder / "content" / part);
        for (const auto& entry : std::filesystem::directory_iterator(built / "sprites"))
            std::filesystem::create_directory_symlink(entry.path(),
                                                      m_folder / "content/sprites" / entry.path().filename());
        for (int i = 0; i < kStripItems; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "item%03d.png", i);
            std::filesystem::create_symlink(built / "sprites/ui/star.png",
                                            m_folder / "content/sprites/strip" / name);
        }
    }
    ~BenchContent() {
        m_engine.reset();
        std::filesystem::remove_all(m_folder);
    }
    // Starts an engine on the scene (a node list under a screen canvas) and runs its first frame.
    Platform::Engine& Start(const json& children, const std::string& controller) {
        const json scene = {
            {"scene", "bench"},
            {"include", {"engine_root"}},
            {"nodes",
             {{{"name", "Canvas"},
               {"scaler", {{"referenceResolution", {540, 960}}}},
               {"behaviours", {{{"type", "SceneStarter"}, {"m_sceneControllerObjs", {controller}}}}},
               {"children", children}}}}};
        std::ofstream(m_folder / "bench.json") << scene.dump();
        Platform::EngineOptions options;
        options.contentDir = m_folder / "content";
        options.storageDir = m_folder / "storage";
        m_engine = std::make_unique<Platform::Engine>(options);
        if (!m_engine->LoadSceneFileNow(m_folder / "bench.json")) std::abort();
        m_engine->RunFrame(kFrame);
        return *m_engine;
    }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<Platform::Engine> m_engine;
};

void Report(benchmark::State& state, size_t allocations) {
    // share of a 60 Hz frame, percent: 100 * (seconds per frame) / (1 / 60 s)
    state.counters["budget_%"] = benchmark::Counter(
        1.0 / 6000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

// A pretend scene whose one object is a strip of kStripItems items from the
// sprite folder "strip", laid out by a stack.
json StripScene() {
    const json strip = {
        {"name", "strip"},
        {"rect", {{"sizeDelta", {30000, 200}}}},
        {"image", {{"sprite", "ui/panel"}, {"catchesPointer", true}}},
        {"behaviours",
         {{{"type", "PtdObject"}},
          {{"type", "PtdSelection"},
           {"m_limit", {-20000, 0}},
           {"m_reference", "Canvas/Main/strip/item"},
           {"m_spriteFolder", "strip"},
           {"m_maxSize", 80},
           {"m_hasSelectedEv", true},
           {"m_senderId", "strip"}},
          {{"type", "PtdStackable"}, {"m_spacing", 20}, {"m_duration", 0.2}}}},
        {"children",
         {{{"name", "item"}, {"rect", {{"sizeDelta", {80, 80}}}}, {"image", {{"sprite", "ui/white"}}}}}}};
    return {{{"name", "Game"},
                            {"behaviours",
                             {{{"type", "PtdGameController"},
                               {"m_screenId", "bench"},
                               {"m_mainScreen", "Canvas/Main"},
                               {"m_objectRoot", "Canvas/Main"},
                               {"m_layerGroup", "Canvas/Main"}}}}},
                           {{"name", "Main"},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                            {"children", {strip}}}};
}

// The pretend frame pass of a scene whose one object is the strip (its scroll
// and its stack holding 200 items), with a finger moving 6 pixels a frame for 30
// frames, then 30 frames of glide, the direction turning every second.
void StripScrollAndGlide(benchmark::State& state) {
    BenchContent content;
    Platform::Engine& engine = content.Start(StripScene(), "Canvas/Game");
    auto& game =
        *engine.ActiveScene().Find("Canvas/Game")->GetBehaviour<Pavrel::Pretend::PtdGameController>();
    auto& selection =
        *engine.ActiveScene().Find("Canvas/Main/strip")->GetBehaviour<Pavrel::Pretend::PtdSelection>();
    if (engine.ActiveScene().Find("Canvas/Main/strip")->ChildCount() != size_t(kStripItems)) std::abort();
    for (int i = 0; i < 30; ++i) game.UpdateSceneController(kFrame);  // the stack settles

    size_t allocations = 0;
    long frame = 0;
    for (auto _ : state) {
        const long phase = frame % 60;
        const float direction = (frame / 60) % 2 == 0 ? -1.0f : 1.0f;
        const Pavrel::UI::SwipeEventData ev({6.0f * direction, 0}, {270, 480});
        const size_t before = Bench::Allocations();
        if (phase == 0) selection.OnBeginScroll(ev);
        if (phase < 30) selection.OnScroll(ev);
        if (phase == 30) selection.OnEndScroll(ev);
        game.UpdateSceneController(kFrame);
        allocations += Bench::Allocations() - before;
        ++frame;
    }
    Report(state, allocations);
}
BENCHMARK(StripScrollAndGlide)->Unit(benchmark::kMicrosecond);

// The whole engine frame around it (pointer input through the node's relay and
// the gesture handler, behaviours, routines; no drawing): the finger goes down,
// moves 6 pixels a frame for 30 frames and lifts, and the strip glides for 30.
void StripEngineFrame(benchmark::State& state) {
    BenchContent content;
    Platform::Engine& engine = content.Start(StripScene(), "Canvas/Game");
    for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);

    size_t allocations = 0;
    long frame = 0;
    float x = 270.0f;
    for (auto _ : state) {
        const long phase = frame % 60;
        const float direction = (frame / 60) % 2 == 0 ? -1.0f : 1.0f;
        using Type = Platform::RawPointer::Type;
        if (phase == 0) engine.GetInput().PushPointer({Type::Down, 0, {x, 480}});
        if (phase > 0 && phase < 30) engine.GetInput().PushPointer({Type::Move, 0, {x += 6.0f * direction, 480}});
        if (phase == 30) engine.GetInput().PushPointer({Type::Up, 0, {x, 480}});
        const size_t before = Bench::Allocations();
        engine.RunFrame(kFrame);
        allocations += Bench::Allocations() - before;
        ++frame;
    }
    Report(state, allocations);
}
BENCHMARK(StripEngineFrame)->Unit(benchmark::kMicrosecond);

json TweeningView(const std::string& id, bool isDefault) {
    json nodes = json::array();
    for (int i = 0; i < kNodesPerView; ++i)
        nodes.push_back(
            {{"name", "n" + std::to_string(i)},
             {"rect", {{"anchoredPosition", {i * 40 - 200, 0}}, {"sizeDelta", {30, 30}}}},
             {"image", {{"sprite", "ui/star"}}},
             {"behaviours",
              {{{"type", "TweenScale"},
                {"m_tweenData", {{"m_id", "onshowscreen"}}},
                {"m_type", "Rect"},
                {"m_scaleData",
                 {{{"m_scale", {1, 1}}, {"m_tween", {{"m_timeData", {{"m_duration", 0.3}}}}}}}}},
               {{"type", "TweenScale"},
                {"m_tweenData", {{"m_id", "onhidescreen"}}},
                {"m_type", "Rect"},
                {"m_scaleData",
                 {{{"m_scale", {0.2, 0.2}}, {"m_tween", {{"m_timeData", {{"m_duration", 0.3}}}}}}}}}}}});
    return {
        {"name", id},
        {"rect", {{"sizeDelta", {540, 960}}}},
        {"behaviours", {{{"type", "CScreen"}, {"m_data", {{"m_viewId", id}, {"m_isDefault", isDefault}}}}}},
        {"children", nodes}};
}

// The screen manager's frame (its tween chain) while views A and B take turns:
// each switch hides one view's 10 nodes and shows the other's 10.
void ScreenSwitch(benchmark::State& state) {
    BenchContent content;
    const json children = {
        {{"name", "Screens"},
         {"behaviours", {{{"type", "CScreenManager"}, {"m_viewComponents", {"Canvas/A", "Canvas/B"}}}}}},
        TweeningView("A", true),
        TweeningView("B", false)};
    Platform::Engine& engine = content.Start(children, "Canvas/Screens");
    auto& screens = *engine.ActiveScene().Find("Canvas/Screens")->GetBehaviour<Pavrel::UI::CScreenManager>();
    Pavrel::UI::CViewManager& views = *screens.ViewManager();
    for (int i = 0; i < 30; ++i) screens.UpdateSceneController(kFrame);  // A's own show

    size_t allocations = 0;
    bool showB = true;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        if (!views.IsTransitioning()) {
            views.SwitchView(showB ? "B" : "A", true);
            showB = !showB;
        }
        screens.UpdateSceneController(kFrame);
        allocations += Bench::Allocations() - before;
    }
    Report(state, allocations);
}
BENCHMARK(ScreenSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
