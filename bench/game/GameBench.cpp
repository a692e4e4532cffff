// The game's play scenes at 540 x 960 (offscreen, llvmpipe headless): a drawn
// frame through the node tree beside a raw SDL loop drawing the same quads, the
// framework's part of a frame (the update pass, nothing drawn), and a scene
// change from the menu, from the request to the first frame of the new scene.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "bench/render/RawFrames.h"
#include "platform/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/support/Log.h"
#include "platform/window/Window.h"

namespace {
constexpr Platform::Vec2 kScreen{540, 960};
constexpr float kDt = 1.0f / 60.0f;
const std::vector<std::string> kPlayScenes = {"picker", "popsicle", "scoop", "cake_pick", "cake_heart"};

struct Setup {
    std::filesystem::path storage = std::filesystem::temp_directory_path() / "pavrel-bench-game";
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::SceneRenderer> renderer;
};
Setup* g_setup = nullptr;

std::unique_ptr<Platform::Engine> MakeEngine() {
    Platform::EngineOptions o;
    o.contentDir = PAVREL_CONTENT_DIR;
    o.storageDir = g_setup->storage;
    o.screenSize = kScreen;
    return std::make_unique<Platform::Engine>(o);
}

// The scene played for a second so that its start-up is behind it. One engine
// lives at a time (the engine root is the run's single instance), so each
// benchmark plays its scene afresh.
struct Played {
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<Bench::RawFrame> raw;
};
Played Play(const std::string& scene) {
    Played p{MakeEngine(), nullptr};
    if (!p.engine->LoadSceneNow(scene)) return p;
    for (int i = 0; i < 60; ++i) p.engine->RunFrame(kDt);
    p.raw = std::make_unique<Bench::RawFrame>(g_setup->window->Renderer(), int(kScreen.x), int(kScreen.y));
    p.raw->CollectTree(*p.engine);
    g_setup->renderer->DrawFrame(*p.engine);
    p.raw->Draw();
    return p;
}

void DrawTree(benchmark::State& state, const std::string& scene) {
    Played p = Play(scene);
    for (auto _ : state) Bench::DrawWhole(*g_setup->renderer, g_setup->window->Renderer(), *p.engine);
    state.counters["draw calls"] = g_setup->renderer->LastFrame().drawCalls;
}

void DrawRaw(benchmark::State& state, const std::string& scene) {
    Played p = Play(scene);
    for (auto _ : state) {
        p.raw->Draw();
        Bench::Finish(g_setup->window->Renderer());
    }
}

void Update(benchmark::State& state, const std::string& scene) {
    Played p = Play(scene);
    for (auto _ : state) p.engine->RunFrame(kDt);
}

// The menu's play request to the first frame of the scene it opens.
void SceneChange(benchmark::State& state, const std::string& scene) {
    auto engine = MakeEngine();
    for (auto _ : state) {
        state.PauseTiming();
        engine->LoadSceneNow("menu");
        engine->RunFrame(kDt);
        state.ResumeTiming();
        engine->LoadScene(scene);
        while (engine->ActiveScene().Name() != scene) engine->RunFrame(kDt);
        engine->RunFrame(kDt);
    }
}
}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetEcho(false);
    App::RegisterAllBehaviours();
    Setup setup;
    g_setup = &setup;
    std::string error;
    setup.window = Platform::Window::Open({kScreen, "bench", true, false}, error);
    if (!setup.window) {
        std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        return 1;
    }
    setup.renderer = std::make_unique<Platform::SceneRenderer>(setup.window->Renderer());
    for (const std::string& name : kPlayScenes) {
        if (!Play(name).raw) {
            std::fprintf(stderr, "bench_game: %s does not load\n", name.c_str());
            return 1;
        }
        benchmark::RegisterBenchmark((name + "/tree").c_str(),
                                     [name](benchmark::State& s) { DrawTree(s, name); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/raw").c_str(),
                                     [name](benchmark::State& s) { DrawRaw(s, name); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/update").c_str(), [name](benchmark::State& s) {
            Update(s, name);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("menu_to_" + name).c_str(),
                                     [name](benchmark::State& s) { SceneChange(s, name); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
