// The game as a web page. The page (web/shell.js) has mounted the storage folder
// from IndexedDB, taken the storage lock and turned its address's query into
// the options before this runs; the browser then calls Frame once per display
// frame.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameRules.h"
#include "app/FrameStats.h"
#include "app/GameArea.h"
#include "app/Language.h"
#include "app/Options.h"
#include "app/PlatformServices.h"
#include "app/Registration.h"
#include "platform/Engine.h"
#include "platform/assets/ContentName.h"
#include "platform/assets/TextCatalog.h"
#include "platform/input/InputScript.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/storage/StorageLock.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "platform/window/Capture.h"
#include "platform/window/Window.h"

// What the page's tests and benchmark read: the frame count, whether the game
// has stopped at its last frame (the frames option), and when the first frame
// was shown (milliseconds since the page began to load).
// clang-format off
EM_JS(void, pavrel_page_frame, (double frame, int stopped), {
    if (frame >= 1 && Module.firstFrameMs === undefined) Module.firstFrameMs = performance.now();
    Module.frame = frame;
    Module.stopped = !!stopped;
});

// The browser's language, in its own form ("pt-BR").
EM_JS(char*, pavrel_page_locale, (), {
    return allocateUTF8(navigator.language || "");
});

// A line the player sees over the page, for faults that stop the game.
EM_JS(void, pavrel_page_fault, (const char* line), {
    if (Module.showFault) Module.showFault(UTF8ToString(line));
});
// clang-format on

namespace App {
namespace {
// where the page keeps the packaged content and the storage folder
constexpr const char* kContentDir = "/content";
constexpr const char* kStorageDir = "/storage";

int Fail(const std::string& message) {
    std::fprintf(stderr, "sweet-treats: %s\n", message.c_str());
    pavrel_page_fault(message.c_str());
    return 2;
}

double Seconds() { return emscripten_get_now() / 1000.0; }

// The page's options are the game's own; a script is a name inside the content.
std::optional<Options> PageOptions(std::vector<std::string> args, std::string& error) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--script") continue;
        const auto name = Platform::NormalContentName(args[i + 1]);
        if (!name) {
            error = "the script must be a file inside the game's content, not \"" + args[i + 1] + "\"";
            return std::nullopt;
        }
        args[i + 1] = std::string(kContentDir) + "/" + *name;
    }
    return ParseOptions(args, error);
}

class WebGame {
public:
    WebGame(const Options& options, std::string language, Platform::StorageLock& lock)
        : m_options(options), m_lock(lock), m_engine(EngineOptionsFor(options, std::move(language))) {}

    bool Start(std::string& error) {
        if (!m_options.script.empty() && !(m_script = Platform::InputScript::Load(m_options.script))) {
            error = "the script " + m_options.script.string() + " cannot be played";
            return false;
        }
        m_http = OpenHttp(m_engine);
        if (m_lock.Held()) m_engine.GetStorage().RemoveStaleTemporaries();
        m_services.emplace(m_options, false);
        m_window = Platform::Window::Open({m_options.size, kTitle, false, true}, error);
        if (!m_window) return false;
        m_window->SetAspectRange(kMinAspect, kMaxAspect);
        m_renderer = std::make_unique<Platform::SceneRenderer>(m_window->Renderer());
        const bool loaded = !m_options.scene.empty() ? m_engine.LoadSceneNow(m_options.scene)
                            : !m_engine.Library().BuildList().empty() &&
                                  m_engine.LoadSceneNow(m_engine.Library().BuildList().front());
        if (!loaded) {
            error = "the first scene could not be loaded";
            return false;
        }
        m_renderer->Upload(m_engine.GetResources().DecodedAhead());
        if (!(m_engine.ScreenSize() == m_window->PixelSize())) m_engine.SetScreenSize(m_window->PixelSize());
        Platform::Log::Info("drawing in the page with " + m_window->RendererName());
        m_stats.emplace(m_renderer.get());
        m_engine.SetRenderer(&*m_stats);
        // the gallery's pictures are read from the window's frames
        m_capture.emplace(m_engine, *m_window);
        m_audio = OpenAudioOutput(m_options, false);
        m_last = Seconds();
        return true;
    }

    void Frame() {
        const bool stopped = m_options.frames && long(m_engine.FrameCount()) >= *m_options.frames;
        if (stopped || m_engine.QuitRequested()) {
            pavrel_page_frame(double(m_engine.FrameCount()), 1);
            return;
        }
        const double start = Seconds();
        m_window->PumpEvents(m_engine, 0);
        if (m_window->TakeLostPicture()) m_renderer->Invalidate();
        if (m_window->Paused()) {
            m_last = start;
            return;
        }
        if (m_script)
            m_script->Feed(m_engine.GetInput(), m_engine.FrameCount() + 1, m_engine.ScreenSize(),
                           m_window->AreaOrigin());
        // the game is drawn in its letterboxed area of the canvas
        m_renderer->SetArea(m_window->Area());
        // A page told how many frames to play, or what to play, repeats: fixed steps.
        const bool repeatable = m_options.frames || m_script;
        const float dt = repeatable ? kFixedDt : float(std::clamp(start - m_last, 0.0, double(kMaxDt)));
        m_last = start;
        m_engine.RunFrame(dt);
        m_audio->EndFrame(dt);
        const double ran = Seconds();
        if (m_engine.GetInput().GetKeyDown(Platform::Key::F3)) m_stats->ToggleOverlay(m_window->PixelSize());
        // a frame that changed nothing leaves the last picture on screen; the browser
        // shows the presented one when this returns
        if (m_renderer->Drawn()) m_window->Present();
        const double presented = Seconds();
        m_stats->AddFrame(presented - start, ran - start, presented - ran);
        pavrel_page_frame(double(m_engine.FrameCount()), 0);
    }

    // The page is going out of sight (another tab, a closed lid, closing): the
    // browser stops calling Frame, so the pause and what it writes happen now.
    void Hide() { m_window->PumpEvents(m_engine, 0); }

    std::string Stats() const { return m_stats ? m_stats->ToJson() : "{}"; }

private:
    static Platform::EngineOptions EngineOptionsFor(const Options& options, std::string language) {
        Platform::EngineOptions eo;
        eo.language = std::move(language);
        eo.contentDir = kContentDir;
        eo.storageDir = kStorageDir;
        // the first scene is laid out for the game's area, as on the desktop
        eo.screenSize = GameAreaSize(options.size);
        return eo;
    }

    Options m_options;
    Platform::StorageLock& m_lock;
    Platform::Engine m_engine;
    std::optional<Platform::InputScript> m_script;
    std::unique_ptr<Platform::Http> m_http;
    std::optional<PlatformServices> m_services;
    std::unique_ptr<Platform::Window> m_window;
    std::unique_ptr<Platform::SceneRenderer> m_renderer;
    std::optional<FrameStats> m_stats;
    std::optional<Platform::ScreenCapture> m_capture;
    std::unique_ptr<Platform::AudioOutput> m_audio;
    double m_last = 0;
};

// The page's one game, for as long as the page lives.
WebGame* s_game = nullptr;
}  // namespace
}  // namespace App

extern "C" {
EMSCRIPTEN_KEEPALIVE void pavrel_page_hidden() {
    if (App::s_game) App::s_game->Hide();
}

// The frame-time report (FrameStats' JSON), for the page's benchmark.
EMSCRIPTEN_KEEPALIVE const char* pavrel_page_stats() {
    static std::string json;
    json = App::s_game ? App::s_game->Stats() : "{}";
    return json.c_str();
}
}

int main(int argc, char** argv) {
    std::string error;
    const auto options = App::PageOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return App::Fail(error);
    char* locale = pavrel_page_locale();
    const auto language = App::ChooseLanguage(options->lang, locale,
                                              Platform::TextCatalog::Languages(App::kContentDir), error);
    std::free(locale);
    if (!language) return App::Fail(error);
    App::RegisterAllBehaviours();
    Platform::Random::Seed(options->seed);
    // A second tab on the same storage would save over the first one's state:
    // it says so and plays nothing, as a second desktop game does.
    auto lock = Platform::StorageLock::Take(App::kStorageDir, error);
    if (!lock) return App::Fail(error);
    static std::unique_ptr<Platform::StorageLock> s_lock = std::move(lock);
    static App::WebGame game(*options, *language, *s_lock);
    if (!game.Start(error)) return App::Fail(error);
    App::s_game = &game;
    // clang-format off
    EM_ASM({
        document.addEventListener('visibilitychange', function() {
            if (document.hidden) Module._pavrel_page_hidden();
        });
    });
    // clang-format on
    emscripten_set_main_loop_arg([](void* g) { static_cast<App::WebGame*>(g)->Frame(); }, &game, 0, false);
    return 0;
}
