#include "app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>

#include "app/AudioHook.h"
#include "app/FrameRules.h"
#include "app/FrameStats.h"
#include "app/GameArea.h"
#include "app/OnDemandFrames.h"
#include "app/Options.h"
#include "app/PlatformServices.h"
#include "app/ProcessEnd.h"
#include "platform/Engine.h"
#include "platform/assets/Resources.h"
#include "platform/input/InputScript.h"
#include "platform/jobs/WorkerThread.h"
#include "platform/render/SceneRenderer.h"
#include "platform/support/Log.h"
#include "platform/support/WarmHeap.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"

namespace App {
namespace {
// frames a headless run lasts when no --frames is given: three seconds
constexpr long kDefaultHeadlessFrames = 180;
// frames a headless run goes on after the last scripted input, so its effects show
constexpr long kFramesAfterScript = 30;
// seconds a frame should take when the display does not pace presents itself
constexpr double kFrameBudget = 1.0 / 60.0;
// milliseconds to sleep between looks at the events while minimised
constexpr int kPausedWaitMs = 100;
// Heap the window's opening and the first frame take on the main thread: the
// driver's set-up, shader compiler and rasteriser, and held apart for it, the
// first atlas page's texture (the menu's page, 2008x1045, and some to spare).
constexpr size_t kFirstFrameHeapBytes = size_t(12) << 20;
constexpr size_t kFirstTextureBytes = size_t(9) << 20;
constexpr const char* kDefaultScreenshot = "pavrel_screenshot.png";
// the window's icon, in the content folder
constexpr const char* kIcon = "sprites/menu/icon.png";

bool DisplayNamed() {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

std::unique_ptr<Platform::Window> OpenWindow(const Options& options, const std::filesystem::path& content,
                                             bool& headless) {
    std::string error;
    auto w = Platform::Window::Open({options.size, kTitle, false, true}, error);
    if (!w) {
        Platform::Log::Warning(error + "; running headless");
        headless = true;
        return w;
    }
    w->SetAspectRange(kMinAspect, kMaxAspect);
    w->SetIcon((content / kIcon).string());
    return w;
}

template <typename T>
bool Ready(const std::future<T>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

double Seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }
}  // namespace

int RunGame(Platform::Engine& engine, const Options& options, const std::function<bool()>& loadFirstScene,
            ProcessEnd& end) {
    std::optional<Platform::InputScript> script;
    if (!options.script.empty() && !(script = Platform::InputScript::Load(options.script))) return 2;

    // Headless for want of a display (not by choice) ends with a screenshot.
    bool headless = options.headless;
    bool fallback = !headless && !DisplayNamed();
    if (fallback) Platform::Log::Info("no display: running headless");
    // Headless frames take a fixed step: work done beside them lands in the same frame on every machine.
    Platform::WorkerThread::SetRepeatable(headless || fallback);
    // The device services come first: systems started with the first scene use them.
    const PlatformServices services(options, headless || fallback);
    // Opening the window and its renderer keeps the main thread busy for as long
    // as the scene takes to load, and neither touches the other: they run side by
    // side, and the engine is not touched here until the scene is in.
    // A headless run that asks for no picture may never draw: pictures wait until they are.
    if (options.headless && options.screenshot.empty()) engine.GetResources().SetDecodeAhead(false);
    const std::filesystem::path screenshot = !options.screenshot.empty() ? options.screenshot
                                             : fallback                  ? kDefaultScreenshot
                                                                         : "";
    // A run that ends with a screenshot reads a whole frame back: the memory it
    // is read into is made there too, rather than by the frame waiting for it.
    std::vector<uint8_t> frameBuffer;
    auto loading = std::async(std::launch::async, [&, shot = !screenshot.empty()] {
        if (shot) frameBuffer.resize(size_t(options.size.x) * size_t(options.size.y) * 4);
        return loadFirstScene();
    });
    // A run that draws finds the memory its first frame's driver work takes
    // faulted in on a spare core while the window opens.
    std::optional<Platform::WarmHeap> warmHeap;
    if (!screenshot.empty() || (!headless && !fallback)) warmHeap.emplace(kFirstFrameHeapBytes, kFirstTextureBytes);
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::SceneRenderer> renderer;
    if (!headless && !fallback) window = OpenWindow(options, engine.Options().contentDir, fallback);
    // The driver's shaders are warmed while the scene is still loading; when it is
    // in already, the first frame warms them itself, and the rest waits until after it.
    bool warm = false;
    const auto warmWhileLoading = [&](auto& drawing) {
        if (Ready(loading)) return;
        drawing.Warm();
        warm = true;
    };
    if (window) {
        renderer = std::make_unique<Platform::SceneRenderer>(window->Renderer());
        renderer->SetFrameKept(window->KeepsFrame());
        // A first scene already in hands its decoded pictures to the GPU first:
        // their pixels are freed before the first frame's shaders take memory.
        if (Ready(loading)) {
            if (warmHeap) warmHeap->HandOver();
            renderer->Upload(engine.GetResources().DecodedAhead());
        }
        warmWhileLoading(*renderer);
    }
    headless = headless || fallback;
    std::unique_ptr<OnDemandFrames> offscreen;
    if (!window) {
        offscreen = std::make_unique<OnDemandFrames>(engine, options.size);
        // A run that ends with a screenshot will draw: its offscreen window opens now.
        if (!screenshot.empty() && offscreen->Open()) warmWhileLoading(*offscreen);
    }
    if (!loading.get()) return kFirstSceneFailed;
    if (warmHeap) warmHeap->HandOver();

    if (window) {
        if (!(engine.ScreenSize() == window->PixelSize())) engine.SetScreenSize(window->PixelSize());
        Platform::Log::Info("drawing in a window with " + window->RendererName());
    }
    // Times the draw of every frame drawn in the window.
    FrameStats stats(renderer.get());
    if (renderer) engine.SetRenderer(&stats);
    Platform::IFrameSource& frameSource = window ? static_cast<Platform::IFrameSource&>(*window) : *offscreen;
    Platform::ScreenCapture capture(engine, frameSource);
    if (!frameBuffer.empty()) capture.AddSpare(std::move(frameBuffer));
    // Sound into a file or nowhere is there from the first frame. The sound device
    // opens on a thread of its own once the first frame is up (opening it keeps
    // a core busy for tens of milliseconds), and the sound starts when it is there.
    std::unique_ptr<AudioHook> audio;
    std::future<std::unique_ptr<AudioHook>> sound;
    if (!window || !options.audioOut.empty()) audio = std::make_unique<AudioHook>(options, !window);

    std::optional<long> frames = options.frames;
    if (!frames && headless) {
        const long scripted = script && !script->Entries().empty()
                                  ? long(script->Entries().back().frame) + kFramesAfterScript
                                  : 0;
        frames = std::max(kDefaultHeadlessFrames, scripted);
    }
    // the screenshot is written while the game saves and ends
    std::future<bool> written;
    auto shoot = [&] { written = capture.CaptureNow(screenshot); };

    double last = Seconds();
    bool shot = false;
    while (!engine.QuitRequested() && (!frames || long(engine.FrameCount()) < *frames)) {
        const double start = Seconds();
        if (window) {
            window->PumpEvents(engine, window->Paused() ? kPausedWaitMs : 0);
            if (window->TakeLostPicture()) renderer->Invalidate();
            if (window->Paused() && !engine.QuitRequested()) {
                last = Seconds();
                continue;
            }
        }
        // unsized scripts are in the frame's pixels, as a pointer's in the window are
        if (script)
            script->Feed(engine.GetInput(), engine.FrameCount() + 1, engine.ScreenSize(),
                         window ? window->AreaOrigin() : offscreen->AreaOrigin());
        if (renderer) renderer->SetArea(window->Area());
        const float dt = headless ? kFixedDt : float(std::clamp(start - last, 0.0, double(kMaxDt)));
        last = start;
        engine.RunFrame(dt);
        if (!audio && sound.valid() && Ready(sound)) audio = sound.get();
        if (audio) audio->EndFrame(dt);
        const double ran = Seconds();
        if (window && engine.GetInput().GetKeyDown(Platform::Key::F3)) stats.ToggleOverlay(window->PixelSize());
        // The last frame is read back before it is presented.
        if (!screenshot.empty() &&
            (engine.QuitRequested() || (frames && long(engine.FrameCount()) >= *frames))) {
            shoot();
            shot = true;
        }
        double presented = ran;
        // a frame that changed nothing leaves the last picture on screen
        if (window && renderer->Drawn()) {
            window->Present();
            presented = Seconds();
        }
        // what the heap kept for the first frame goes back once it is drawn
        if (warmHeap && (shot || window)) warmHeap.reset();
        // figures nobody will read (headless, no report asked for) are not kept
        if (window || !options.stats.empty()) stats.AddFrame(presented - start, ran - start, presented - ran);
        // no wait for a next frame that will not come
        const bool last = engine.QuitRequested() || (frames && long(engine.FrameCount()) >= *frames);
        if (window && !last) {
            if (!audio && !sound.valid())
                sound = std::async(std::launch::async,
                                   [&] { return std::make_unique<AudioHook>(options, false); });
            if (!warm) {
                renderer->Warm();
                warm = true;
            }
            const double spent = Seconds() - start;
            if (spent < kFrameBudget - 0.002) SDL_Delay(Uint32((kFrameBudget - spent) * 1000.0));
        }
    }
    if (!screenshot.empty() && !shot) {
        // the frame drawn last has been presented since
        if (renderer) renderer->Invalidate();
        shoot();
    }
    capture.Finish();
    // Quitting a desktop game is its last trip to the background: whatever the
    // game keeps when it goes there (the gallery's deletions) is written now.
    engine.SetPaused(true);
    engine.SetRenderer(nullptr);
    if (!options.stats.empty() && !stats.Write(options.stats))
        Platform::Log::Error("the frame-time report could not be written to " + options.stats.string());
    // A sound file is completed here; the window, its drawing and the sound
    // device (or the thread still opening it) go with the process.
    if (audio && !audio->GoesWithProcess()) audio.reset();
    end.Keep(std::move(audio));
    if (sound.valid()) end.Keep(std::make_unique<decltype(sound)>(std::move(sound)));
    end.Keep(std::move(renderer));
    end.Keep(std::move(window));
    end.Keep(std::move(offscreen));

    if (screenshot.empty()) return 0;
    if (!written.valid() || !written.get()) {
        Platform::Log::Error("the screenshot could not be written to " + screenshot.string());
        return 1;
    }
    std::error_code ec;
    const auto where = std::filesystem::absolute(screenshot, ec);
    std::printf("screenshot written to %s\n", (ec ? screenshot : where).c_str());
    return 0;
}

}  // namespace App
