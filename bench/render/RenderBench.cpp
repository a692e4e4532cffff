// Drawing a 540 x 960 frame through the node tree beside a raw SDL loop that
// draws the same quads (the floor), and a screen capture's readback and PNG
// encoding beside a plain copy of the frame's bytes. Run headless (offscreen).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/render/BenchScenes.h"
#include "bench/render/RawFrames.h"
#include "platform/Capture.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Window.h"
#include "platform/render/SceneRenderer.h"

namespace {
constexpr Platform::Vec2 kScreen{540, 960};

struct Setup {
    std::filesystem::path storage = std::filesystem::temp_directory_path() / "pavrel-bench-render";
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::SceneRenderer> renderer;
    std::unique_ptr<Platform::Engine> menu;
    std::unique_ptr<Platform::Engine> sprites;
    std::unique_ptr<Bench::RawFrame> menuRaw;
    std::unique_ptr<Bench::RawFrame> spritesRaw;
    Platform::FramePixels frame;
};
Setup* g_setup = nullptr;

std::unique_ptr<Platform::Engine> MakeEngine(const Setup& s) {
    Platform::EngineOptions o;
    o.contentDir = PAVREL_CONTENT_DIR;
    o.storageDir = s.storage;
    o.screenSize = kScreen;
    return std::make_unique<Platform::Engine>(o);
}

void DrawTree(benchmark::State& state, Platform::Engine& engine) {
    for (auto _ : state) {
        g_setup->renderer->DrawFrame(engine);
        Bench::Finish(g_setup->window->Renderer());
    }
    state.counters["draw calls"] = g_setup->renderer->LastFrame().drawCalls;
}

void DrawRaw(benchmark::State& state, Bench::RawFrame& raw) {
    for (auto _ : state) {
        raw.Draw();
        Bench::Finish(g_setup->window->Renderer());
    }
}

void Readback(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_setup->renderer->DrawFrame(*g_setup->menu);
        Bench::Finish(g_setup->window->Renderer());
        state.ResumeTiming();
        g_setup->window->ReadFrame(g_setup->frame);
    }
}

void Encode(benchmark::State& state) {
    const Platform::FramePixels& f = g_setup->frame;
    std::vector<uint8_t> rgb(size_t(f.width) * size_t(f.height) * 3);
    size_t bytes = 0;
    for (auto _ : state) {
        Platform::FrameToRgb(f, rgb.data());
        const auto png = Platform::EncodePng(rgb.data(), f.width, f.height, Platform::PngPixels::Rgb);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations() * f.pixels.size()));
    state.counters["PNG KB"] = double(bytes) / 1024.0;
}

void Copy(benchmark::State& state) {
    const std::vector<uint8_t>& from = g_setup->frame.pixels;
    std::vector<uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * from.size()));
}

// Keeps each run's time per iteration and speed by name for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            seconds[name] = r.GetAdjustedRealTime() / 1e3;
            const auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end()) speed[name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
    std::map<std::string, double> speed;
};
}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetEcho(false);
    Setup setup;
    g_setup = &setup;
    std::string error;
    setup.window = Platform::Window::Open({kScreen, "bench", true, false}, error);
    if (!setup.window) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    SDL_Renderer* sdl = setup.window->Renderer();
    setup.renderer = std::make_unique<Platform::SceneRenderer>(sdl);
    setup.menu = MakeEngine(setup);
    if (!setup.menu->LoadSceneNow("menu")) return 1;
    setup.menu->SetScreenSize(kScreen);
    setup.menuRaw = std::make_unique<Bench::RawFrame>(sdl, int(kScreen.x), int(kScreen.y));
    setup.menuRaw->CollectTree(*setup.menu);
    setup.sprites = MakeEngine(setup);
    setup.spritesRaw = std::make_unique<Bench::RawFrame>(sdl, int(kScreen.x), int(kScreen.y));
    Bench::BuildSpriteScene(*setup.sprites, *setup.spritesRaw);
    // warm every cache and shader once before timing
    setup.renderer->DrawFrame(*setup.menu);
    setup.renderer->DrawFrame(*setup.sprites);
    setup.menuRaw->Draw();
    setup.spritesRaw->Draw();
    setup.window->ReadFrame(setup.frame);

    benchmark::RegisterBenchmark("menu/tree", [&](benchmark::State& s) { DrawTree(s, *setup.menu); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("menu/raw", [&](benchmark::State& s) { DrawRaw(s, *setup.menuRaw); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sprites/tree", [&](benchmark::State& s) { DrawTree(s, *setup.sprites); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sprites/raw", [&](benchmark::State& s) { DrawRaw(s, *setup.spritesRaw); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture/readback", Readback)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture/encode", Encode)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture/copy", Copy)->UseRealTime()->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    auto ratio = [&](const char* what) {
        const std::string tree = std::string(what) + "/tree", raw = std::string(what) + "/raw";
        if (summary.seconds.count(tree) && summary.seconds.count(raw))
            std::printf("%-8s node tree %.3f ms, raw loop %.3f ms: %.2f x the floor\n", what,
                        summary.seconds[tree] * 1e3, summary.seconds[raw] * 1e3,
                        summary.seconds[tree] / summary.seconds[raw]);
    };
    ratio("menu");
    ratio("sprites");
    if (summary.seconds.count("capture/readback"))
        std::printf("capture  readback on the main thread %.3f ms\n",
                    summary.seconds["capture/readback"] * 1e3);
    if (summary.speed.count("capture/encode") && summary.speed.count("capture/copy"))
        std::printf("capture  encoding %.1f ms, %.0f MB/s; plain copy %.0f MB/s\n",
                    summary.seconds["capture/encode"] * 1e3, summary.speed["capture/encode"] / 1e6,
                    summary.speed["capture/copy"] / 1e6);
    benchmark::Shutdown();
    return 0;
}
