#include "app/GameLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/AudioHook.h"
#include "app/Options.h"
#include "platform/Capture.h"
#include "platform/Engine.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "platform/render/SceneRenderer.h"

namespace App {
namespace {
// frames a headless run lasts when no --frames is given: three seconds
constexpr long kDefaultHeadlessFrames = 180;
// frames a headless run goes on after the last scripted input, so its effects show
constexpr long kFramesAfterScript = 30;
constexpr float kFixedDt = 1.0f / 60.0f;
// the longest step a stalled frame may take, so nothing leaps across the screen
constexpr float kMaxDt = 0.1f;
// seconds a frame should take when the display does not pace presents itself
constexpr double kFrameBudget = 1.0 / 60.0;
// milliseconds to sleep between looks at the events while minimised
constexpr int kPausedWaitMs = 100;
constexpr const char* kDefaultScreenshot = "pavrel_screenshot.png";
constexpr const char* kTitle = "Sweet Treats";

bool DisplayNamed() {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

std::unique_ptr<Platform::Window> OpenWindow(const Options& options, bool& headless) {
    std::string error;
    Platform::WindowOptions wo{options.size, kTitle, false, true};
    if (!headless) {
        if (auto w = Platform::Window::Open(wo, error)) return w;
        Platform::Log::Warning(error + "; running headless");
        headless = true;
    }
    wo.headless = true;
    wo.vsync = false;
    auto w = Platform::Window::Open(wo, error);
    if (!w) Platform::Log::Error(error);
    return w;
}

double Seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }
}  // namespace

int RunGame(Platform::Engine& engine, const Options& options) {
    std::optional<Platform::InputScript> script;
    if (!options.script.empty() && !(script = Platform::InputScript::Load(options.script))) return 2;

    bool headless = options.headless || !DisplayNamed();
    if (!options.headless && headless) Platform::Log::Info("no display: running headless");
    const auto window = OpenWindow(options, headless);
    if (!window) return 1;
    if (!(engine.ScreenSize() == window->PixelSize())) engine.SetScreenSize(window->PixelSize());
    Platform::Log::Info(std::string(headless ? "drawing offscreen with " : "drawing in a window with ") +
                        window->RendererName());
    Platform::SceneRenderer renderer(window->Renderer());
    engine.SetRenderer(&renderer);
    Platform::ScreenCapture capture(engine, *window);
    // The sound device opens here, beside the window, and closes with it.
    AudioHook audio(options, headless);

    std::optional<long> frames = options.frames;
    if (!frames && headless) {
        const long scripted = script && !script->Entries().empty()
                                  ? long(script->Entries().back().frame) + kFramesAfterScript
                                  : 0;
        frames = std::max(kDefaultHeadlessFrames, scripted);
    }
    const std::filesystem::path screenshot = !options.screenshot.empty() ? options.screenshot
                                             : headless                  ? kDefaultScreenshot
                                                                         : "";
    std::optional<bool> written;
    auto shoot = [&] { capture.CaptureNow(screenshot, [&](bool ok) { written = ok; }); };

    double last = Seconds();
    bool shot = false;
    while (!engine.QuitRequested() && (!frames || long(engine.FrameCount()) < *frames)) {
        const double start = Seconds();
        window->PumpEvents(engine, window->Paused() ? kPausedWaitMs : 0);
        if (window->Paused() && !engine.QuitRequested()) {
            last = Seconds();
            continue;
        }
        if (script) script->Feed(engine.GetInput(), engine.FrameCount() + 1);
        const float dt = headless ? kFixedDt : float(std::clamp(start - last, 0.0, double(kMaxDt)));
        last = start;
        engine.RunFrame(dt);
        audio.EndFrame(dt);
        // The last frame is read back before it is presented.
        if (!screenshot.empty() &&
            (engine.QuitRequested() || (frames && long(engine.FrameCount()) >= *frames))) {
            shoot();
            shot = true;
        }
        window->Present();
        if (!headless) {
            const double spent = Seconds() - start;
            if (spent < kFrameBudget - 0.002) SDL_Delay(Uint32((kFrameBudget - spent) * 1000.0));
        }
    }
    if (!screenshot.empty() && !shot) {
        renderer.DrawFrame(engine);
        shoot();
    }
    capture.Finish();
    engine.SetRenderer(nullptr);

    if (screenshot.empty()) return 0;
    if (!written.value_or(false)) {
        Platform::Log::Error("the screenshot could not be written to " + screenshot.string());
        return 1;
    }
    std::error_code ec;
    const auto where = std::filesystem::absolute(screenshot, ec);
    std::printf("screenshot written to %s\n", (ec ? screenshot : where).c_str());
    return 0;
}

}  // namespace App
