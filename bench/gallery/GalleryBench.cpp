// Captures and the gallery's opening at the reference size, 1080 x 1920, drawn
// offscreen: what a capture costs the main thread, and how long the frames of
// the gallery's opening take beside a plain menu frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "app/Registration.h"
#include "bench/render/RawFrames.h"
#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "gallery/views/InGameGalleryView.h"
#include "platform/Engine.h"
#include "platform/formats/Png.h"
#include "platform/render/SceneRenderer.h"
#include "platform/support/Log.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"

namespace {
constexpr Platform::Vec2 kScreen{1080, 1920};
constexpr int kPictures = 10;
constexpr float kDt = 1.0f / 60.0f;

struct Setup {
    std::filesystem::path storage;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::SceneRenderer> renderer;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<Platform::ScreenCapture> capture;
};
Setup* g_setup = nullptr;

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A full-screen capture-like picture: soft colour bands, so it compresses as a real screen does.
void WritePictures(const std::filesystem::path& storage) {
    const int w = int(kScreen.x), h = int(kScreen.y);
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    std::string index = "{\"m_galleryImageData\":[";
    for (int p = 0; p < kPictures; ++p) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* px = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
                px[0] = uint8_t((x / 4 + p * 20) & 255);
                px[1] = uint8_t((y / 8) & 255);
                px[2] = uint8_t(((x + y) / 16 + p * 7) & 255);
            }
        const auto png = Platform::EncodePng(rgb.data(), w, h, Platform::PngPixels::Rgb);
        const std::string name = "bench" + std::to_string(p) + ".png";
        std::filesystem::create_directories(storage / "screenshot");
        std::ofstream(storage / "screenshot" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        index +=
            std::string(p ? "," : "") + "{\"m_fileName\":\"" + name + "\",\"m_thumbPos\":{\"x\":0,\"y\":0}}";
    }
    std::ofstream(storage / "ingamegallery.txt") << index << "]}";
}

Pavrel::InGameGallery::InGameGalleryManager& Gallery() {
    return *Pavrel::Core::PavrelEngine::Instance()->GetSystem<Pavrel::InGameGallery::InGameGalleryManager>();
}

// One frame as the game loop runs it: update, draw, end-of-frame work, and a
// drawn frame presented. An offscreen present waits for nothing, so the frame
// then waits until the driver has drawn it, as a present to a display does.
void Frame() {
    g_setup->engine->RunFrame(kDt);
    if (!g_setup->renderer->Drawn()) return;
    g_setup->window->Present();
    Bench::Finish(g_setup->window->Renderer());
}

double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    Frame();
    return Ms(std::chrono::steady_clock::now() - start);
}

// A menu frame, drawn whole.
void PlainFrame(benchmark::State& state) {
    for (auto _ : state) {
        g_setup->renderer->Invalidate();
        Frame();
    }
}

// A menu frame that changes nothing, as the menu's frames are once it is up.
void IdleFrame(benchmark::State& state) {
    for (auto _ : state) Frame();
    if (g_setup->renderer->Drawn()) state.SkipWithError("the frame was drawn");
}

// The frame in which a capture is read back (the encode and the write run on the worker).
void CaptureFrame(benchmark::State& state) {
    const auto file = g_setup->storage / "bench_capture.png";
    for (auto _ : state) {
        g_setup->capture->CaptureToFile(file);
        Frame();
        state.PauseTiming();
        g_setup->capture->Finish();
        state.ResumeTiming();
    }
}

// The frames from showing the gallery with ten pictures until every slot shows its
// picture. "first_ms": the longest frame of the run's first opening (the screen's
// art and text are drawn for the first time); "worst_ms": the longest frame of
// the openings after it.
void OpenGallery(benchmark::State& state) {
    double first = 0.0, worst = 0.0;
    size_t frames = 0;
    bool firstOpening = true;
    for (auto _ : state) {
        double longest = 0.0;
        Gallery().Show(true);
        auto* view = Gallery().m_view.Get();
        longest = std::max(longest, TimedFrame());
        ++frames;
        while (view->Decoder().Pending() > 0) {
            longest = std::max(longest, TimedFrame());
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 2; ++i, ++frames) longest = std::max(longest, TimedFrame());
        (firstOpening ? first : worst) = std::max(firstOpening ? first : worst, longest);
        firstOpening = false;
        state.PauseTiming();
        Gallery().Show(false);
        Gallery().Clear();
        Frame();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
    state.counters["worst_ms"] = worst;
    state.counters["frames"] = double(frames) / double(state.iterations());
}
}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetEcho(false);
    Setup setup;
    g_setup = &setup;
    setup.storage = std::filesystem::temp_directory_path() / "pavrel-bench-gallery";
    std::filesystem::remove_all(setup.storage);
    WritePictures(setup.storage);
    App::RegisterAllBehaviours();
    std::string error;
    setup.window = Platform::Window::Open({kScreen, "bench", true, false}, error);
    if (!setup.window) {
        std::fprintf(stderr, "bench_gallery: %s\n", error.c_str());
        return 1;
    }
    setup.renderer = std::make_unique<Platform::SceneRenderer>(setup.window->Renderer());
    Platform::EngineOptions options;
    options.contentDir = PAVREL_CONTENT_DIR;
    options.storageDir = setup.storage;
    options.screenSize = kScreen;
    setup.engine = std::make_unique<Platform::Engine>(options);
    if (!setup.engine->LoadSceneNow("menu")) return 1;
    setup.engine->SetRenderer(setup.renderer.get());
    setup.capture = std::make_unique<Platform::ScreenCapture>(*setup.engine, *setup.window);
    for (int i = 0; i < 10; ++i) Frame();

    // the opening first: thousands of unpaced frames before it make one of its frames
    // stall in the software driver, which a paced game does not see
    benchmark::RegisterBenchmark("gallery/open10", OpenGallery)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(6);
    benchmark::RegisterBenchmark("frame/menu", PlainFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("frame/menu_idle", IdleFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("frame/capture", CaptureFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup.capture.reset();
    setup.engine.reset();
    std::filesystem::remove_all(setup.storage);
    return 0;
}
