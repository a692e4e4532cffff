// Eight particle controllers of 64 particles each, all running and looping
// (confetti, dust, splash, spread, twinkle, then confetti, dust, splash again):
// the controllers' update pass, with its allocations per frame (counted by the
// replaced global operator new), and the drawing of that scene through the node
// tree beside a raw SDL loop drawing the same quads (the floor). Run headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/Registration.h"
#include "bench/common/AllocationCount.h"
#include "bench/render/RawFrames.h"
#include "core/Registration.h"
#include "platform/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "platform/window/Window.h"
#include "pretend/Registration.h"
#include "pretend/components/effects/PtdParticleController.h"
#include "tween/Registration.h"

namespace {

using Pavrel::Pretend::PtdParticleController;

// The scene text below repeats this size as its referenceResolution, so change both together.
constexpr Platform::Vec2 kScreen{540, 960};
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kControllers = 8;
constexpr int kParticles = 64;

// Returns the JSON of one controller node with its template child "tpl". The nodes fill two
// columns and four rows: i = 5 gives x = 1 * 270 - 135 = 135 and y = 360 - 2 * 240 = -120. The
// name goes into both the node and the m_template path, which must agree for the controller's
// template to be this node's own child.
std::string ControllerNode(int i, const char* type, const char* sprite, float ratio) {
    const int x = (i % 2) * 270 - 135, y = 360 - (i / 2) * 240;
    const std::string name = "fx" + std::to_string(i);
    return R"({ "name": ")" + name + R"(", "rect": { "anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "sizeDelta": [240, 220] },
        "behaviours": [ { "type": "PtdObject" }, { "type": "PtdParticleController", "m_type": ")" +
           type + R"(", "m_sprites": [")" + sprite +
           R"("], "m_colors": [[1, 0.8, 0.9, 1]], "m_template": "Canvas/Main/)" + name +
           R"(/tpl", "m_isLoop": true, "m_total": )" + std::to_string(kParticles) +
           R"(, "m_nativeSizeRatio": )" + std::to_string(ratio) +
           R"(, "m_showDelay": { "min": 0, "max": 1 } } ],
        "children": [ { "name": "tpl", "image": { "sprite": ")" +
           sprite + R"(" } } ] })";
}

// The started scene, every controller running for two seconds.
class EffectsScene {
public:
    // Writes the scene, loads it, runs one engine frame and then starts each controller by hand. A
    // controller that is not ready ends the program here, so the benchmarks can use the list
    // without checks.
    EffectsScene() {
        Platform::Log::SetEcho(false);
        // A fixed seed, set before the scene exists, lets runs start from the same random
        // sequence.
        Platform::Random::Seed(1);
        Pavrel::Core::RegisterBehaviours();
        Pavrel::Tween::RegisterBehaviours();
        Pavrel::Audio::RegisterBehaviours();
        Pavrel::Pretend::RegisterBehaviours();
        m_folder =
            std::filesystem::temp_directory_path() / ("pavrel-bench-effects-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // The three arrays are read in parallel by controller index, so each needs kControllers
        // entries.
        const char* types[] = {"Confetti", "Dust",     "Splash", "Spread",
                               "Twinkle",  "Confetti", "Dust",   "Splash"};
        const char* sprites[] = {
            "effects/confetti_pink", "effects/dust_puff",     "effects/splash_drop", "ui/star",
            "effects/sparkle_star",  "effects/confetti_mint", "effects/dust_puff",   "effects/splash_drop"};
        const float ratios[] = {0.8f, 0.5f, 0.5f, 0.25f, 0.4f, 0.8f, 0.5f, 0.5f};
        std::string nodes;
        for (int i = 0; i < kControllers; ++i)
            nodes += (i ? ",\n" : "") + ControllerNode(i, types[i], sprites[i], ratios[i]);
        const std::filesystem::path scene = m_folder / "effects.json";
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before it is loaded.
        std::ofstream(scene) << R"({ "scene": "effects", "include": ["engine_root"], "nodes": [
          { "name": "Canvas", "scaler": { "referenceResolution": [540, 960] },
            "behaviours": [ { "type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Game"] } ],
            "children": [
              { "name": "Game", "behaviours": [ { "type": "PtdGameController", "m_screenId": "effects",
                  "m_mainScreen": "Canvas/Main", "m_objectRoot": "Canvas/Main", "m_layerGroup": "Canvas/Main" } ] },
              { "name": "Main", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                "children": [ )" + nodes +
                                    R"( ] } ] } ] })";
        Platform::EngineOptions options;
        options.contentDir = PAVREL_CONTENT_DIR;
        options.storageDir = m_folder / "storage";
        options.screenSize = kScreen;
        m_engine = std::make_unique<Platform::Engine>(options);
        if (!m_engine->LoadSceneFileNow(scene)) std::abort();
        // The controllers are looked up and their particles counted only after this first frame,
        // which starts the scene.
        m_engine->RunFrame(kFrame);
        for (int i = 0; i < kControllers; ++i) {
            Platform::Node* node = m_engine->ActiveScene().Find("Canvas/Main/fx" + std::to_string(i));
            auto* controller = node ? node->GetBehaviour<PtdParticleController>() : nullptr;
            // Any count other than 64 stops the run, since the figures would then describe a
            // different load from the one reported.
            if (!controller || controller->GetParticles().size() != size_t(kParticles)) std::abort();
            controller->OnParticleStart();
            controllers.push_back(controller);
        }
        // 120 steps of 1/60 make 2, twice the largest m_showDelay of 1 in the scene text.
        for (int f = 0; f < 120; ++f) Update();
    }
    ~EffectsScene() {
        // The engine goes before the folder that holds its storage.
        m_engine.reset();
        std::filesystem::remove_all(m_folder);
    }

    // The update pass of one frame.
    void Update() {
        // Calls the controllers directly instead of running an engine frame, so the rest of the
        // frame's work stays out of the measurement.
        for (PtdParticleController* controller : controllers) controller->UpdateComponent(kFrame);
    }
    Platform::Engine& Engine() { return *m_engine; }

    // Borrowed from the scene's nodes, so valid only while m_engine lives.
    std::vector<PtdParticleController*> controllers;

private:
    std::filesystem::path m_folder;
    std::unique_ptr<Platform::Engine> m_engine;
};

// The benchmark functions receive nothing but their state, so main hands them the scene, window
// and renderers through these globals. g_scene points at a local of main, while the other three
// are owned here.
EffectsScene* g_scene = nullptr;
std::unique_ptr<Platform::Window> g_window;
std::unique_ptr<Platform::SceneRenderer> g_renderer;
std::unique_ptr<Bench::RawFrame> g_raw;

// Each iteration advances the particles by one more frame, so the timing is spread over their
// motion instead of repeating one instant.
void UpdatePass(benchmark::State& state) {
    size_t allocations = 0;
    for (auto _ : state) {
        // The count is read right before and after the update, which keeps allocations made
        // elsewhere out of the sum. kAvgIterations then divides by the iterations: 3000
        // allocations in 1000 iterations show as 3.
        const size_t before = Bench::Allocations();
        g_scene->Update();
        allocations += Bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["particles"] = double(kControllers * kParticles);
}

void DrawTree(benchmark::State& state) {
    for (auto _ : state) Bench::DrawWhole(*g_renderer, g_window->Renderer(), g_scene->Engine());
    // Nothing in the loop steps the particles, so the last frame's count stands for the others.
    state.counters["draw calls"] = g_renderer->LastFrame().drawCalls;
}

void DrawRaw(benchmark::State& state) {
    for (auto _ : state) {
        g_raw->Draw();
        // Finish is inside the timed loop, so its cost belongs to the raw figure.
        Bench::Finish(g_window->Renderer());
    }
    // Counts the quads of the first pass only; front() needs at least one collected pass.
    state.counters["quads"] = double(g_raw->Passes().front().quads.size());
}

// Prints the usual console table and also keeps a time for each benchmark, from which main works
// out the ratio at the end.
class Summary : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_Tabular) {}
    // The key is the bare function name, without the "/real_time" suffix that UseRealTime adds to
    // the printed one, so main can look it up as registered. The adjusted time comes in the
    // benchmark's own unit: for the tree and raw entries that is milliseconds, so 4.2 is stored as
    // 0.0042. Aggregates are reported after the single runs, so the mean overwrites them.
    void ReportRuns(const std::vector<Run>& runs) override {
        // with repetitions, the mean stands for them all
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                seconds[r.run_name.function_name] = r.GetAdjustedRealTime() / 1e3;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that it is still alive while the window and renderers are taken down
    // below.
    EffectsScene scene;
    g_scene = &scene;
    std::string error;
    g_window = Platform::Window::Open({kScreen, "bench", true, false}, error);
    if (!g_window) {
        std::fprintf(stderr, "bench_effects: %s\n", error.c_str());
        return 1;
    }
    g_renderer = std::make_unique<Platform::SceneRenderer>(g_window->Renderer());
    g_raw = std::make_unique<Bench::RawFrame>(g_window->Renderer(), int(kScreen.x), int(kScreen.y));
    g_raw->CollectTree(scene.Engine());
    // warm every cache and shader once before timing
    g_renderer->DrawFrame(scene.Engine());
    g_raw->Draw();

    benchmark::RegisterBenchmark("particles/update", UpdatePass)->Unit(benchmark::kMicrosecond);
    // drawn frozen, after the update pass has run, so both draw the same quads
    benchmark::RegisterBenchmark("particles/tree", DrawTree)->UseRealTime()->Unit(benchmark::kMillisecond);
    // Wall time is used because the default, the main thread's CPU time, would leave out time
    // spent waiting for drawing done elsewhere.
    benchmark::RegisterBenchmark("particles/raw", DrawRaw)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    // A benchmark filter can leave out either entry, and then there is no ratio to print. With 6
    // ms for the tree and 3 ms for the raw loop it prints 2.00.
    if (summary.seconds.count("particles/tree") && summary.seconds.count("particles/raw"))
        std::printf("particles node tree %.3f ms, raw loop %.3f ms: %.2f x the floor\n",
                    summary.seconds["particles/tree"] * 1e3, summary.seconds["particles/raw"] * 1e3,
                    summary.seconds["particles/tree"] / summary.seconds["particles/raw"]);
    // The raw frame and the scene renderer were built on the window's renderer, so they go before
    // it. As globals they would otherwise last until after main returns, past the scene.
    g_raw.reset();
    g_renderer.reset();
    g_window.reset();
    benchmark::Shutdown();
    return 0;
}
