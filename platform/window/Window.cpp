#include "platform/window/Window.h"

#include <algorithm>
#include <cstring>

#include "platform/Engine.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
// GL's names for the read formats (not worth GL's headers)
constexpr unsigned kGlBgra = 0x80E1;
constexpr unsigned kGlRgba = 0x1908;
constexpr unsigned kGlUnsignedByte = 0x1401;
constexpr unsigned kGlPackRowLength = 0x0D02;
constexpr unsigned kGlRenderer = 0x1F01;

// Whether presents leave the frame buffer's picture in place: Mesa's software
// rasterisers draw into memory of their own and copy it out, on X and offscreen
// (a GPU's swap, or a compositor's buffers, may hand back any picture).
bool PresentKeepsFrame(const char* driver) {
    using GetStringFn = const unsigned char* (*)(unsigned name);
    const auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    const bool software = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
    return software && driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// window events after which the picture shown must be drawn again
bool LosesPicture(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // The offscreen driver draws through EGL with the same renderer as a window.
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Mouse and touch are told apart by their own events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    // Without a reachable display SDL falls back to drawing nowhere; that is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.headless && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display can be opened";
        return nullptr;
    }
    // With an alpha channel the frame is read back as it is stored (a plain copy)
    // instead of being converted pixel by pixel. The frame stays opaque.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    std::unique_ptr<Window> w(new Window());
    const Uint32 flags =
        options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    w->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(options.size.x), int(options.size.y), flags);
    if (!w->m_window) {
        error = std::string("the window cannot open: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                 (options.vsync && !options.headless ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->m_renderer = SDL_CreateRenderer(w->m_window, -1, rendererFlags);
    if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->m_renderer) {
        error = std::string("the renderer cannot start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->m_renderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) {
        const bool desktop = std::strcmp(info.name, "opengl") == 0;
        w->m_glReadPixels = reinterpret_cast<ReadPixelsFn>(SDL_GL_GetProcAddress("glReadPixels"));
        if (desktop)
            w->m_glPixelStore = reinterpret_cast<PixelStoreFn>(SDL_GL_GetProcAddress("glPixelStorei"));
        // GLES only promises RGBA; desktop GL reads its own BGRA without converting.
        w->m_glOrder = desktop ? FramePixels::Order::Bgra : FramePixels::Order::Rgba;
        w->m_keepsFrame = PresentKeepsFrame(driver);
    }
    w->UpdateSizes(nullptr);
    // The frame buffer starts opaque black, as any program's first clear makes it.
    // A first frame that covers the whole output draws no clear of its own, and
    // the driver would then read memory nothing has written yet: Mesa's software
    // rasteriser faults each such page in twice, from all of its threads at once
    // (some 15 ms at 540 x 960).
    SDL_SetRenderDrawColor(w->m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(w->m_renderer);
    return w;
}

Window::~Window() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
    const bool leaving = IsFullscreen();
    if (!leaving) SDL_GetWindowSize(m_window, &m_windowedWidth, &m_windowedHeight);
    if (SDL_SetWindowFullscreen(m_window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("full screen cannot be switched: ") + SDL_GetError());
        return;
    }
    // Without a window manager to restore it, the window would keep the screen's size.
    if (leaving) SDL_SetWindowSize(m_window, m_windowedWidth, m_windowedHeight);
}

void Window::SetAspectRange(float minRatio, float maxRatio) {
    m_minAspect = minRatio;
    m_maxAspect = maxRatio;
    UpdateSizes(nullptr);
}

void Window::SetIcon(const std::string& file) {
    std::string error = "no such file";
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file);
    const std::optional<PngImage> png =
        bytes ? DecodePng(bytes->data(), bytes->size(), &error) : std::nullopt;
    if (!png) {
        Log::Warning("the window icon " + file + " cannot be read: " + error);
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(png->rgba.data()), png->width, png->height,
                                           32, png->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(m_renderer, &info) == 0 ? info.name : "?";
}

void Window::UpdateSizes(Engine* engine) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_GetRendererOutputSize(m_renderer, &m_outputWidth, &m_outputHeight);
    // SDL's viewport stays the whole output: the renderer places the game in its
    // area itself (SDL 2.26's GL renderer keeps a clip rectangle from before a
    // viewport moved, which cut a letterboxed game short).
    m_area = Letterbox(m_outputWidth, m_outputHeight, m_minAspect, m_maxAspect);
    m_input.SetSizes({float(w), float(h)}, {float(m_outputWidth), float(m_outputHeight)}, m_area);
    const Vec2 drawn = PixelSize();
    if (engine && !(engine->ScreenSize() == drawn)) engine->SetScreenSize(drawn);
}

bool Window::HandleWindowKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (key != SDLK_F11 && !altEnter) return false;
    ToggleFullscreen();
    return true;
}

void Window::PumpEvents(Engine& engine, int waitMilliseconds) {
    SDL_Event e;
    bool any =
        waitMilliseconds > 0 ? SDL_WaitEventTimeout(&e, waitMilliseconds) != 0 : SDL_PollEvent(&e) != 0;
    for (; any; any = SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT) m_lost = m_lost || LosesPicture(e.window.event);
        if (HandleWindowKey(e)) continue;
        // A new size releases the pointers held first, in the layout they were pressed in.
        m_input.Handle(e, engine);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes(&engine);
    }
}

bool Window::ReadWholeFrame(FramePixels& out) {
    return ReadPixels({0, 0, m_outputWidth, m_outputHeight}, out);
}

bool Window::ReadPixels(const PixelRect& rect, FramePixels& out) {
    out.width = rect.w;
    out.height = rect.h;
    out.pixels.resize(size_t(std::max(out.width, 0)) * size_t(std::max(out.height, 0)) * 4);
    if (out.width <= 0 || out.height <= 0) return false;
    if (m_glReadPixels && !SDL_GetRenderTarget(m_renderer)) {
        // The queued drawing goes first; GL then holds the screen bottom row first.
        SDL_RenderFlush(m_renderer);
        if (m_glPixelStore) m_glPixelStore(kGlPackRowLength, 0);
        // GL counts rows from the bottom of the whole output
        m_glReadPixels(rect.x, m_outputHeight - rect.y - rect.h, out.width, out.height,
                       m_glOrder == FramePixels::Order::Bgra ? kGlBgra : kGlRgba, kGlUnsignedByte,
                       out.pixels.data());
        out.order = m_glOrder;
        out.bottomUp = true;
        return true;
    }
    // ARGB8888 is B, G, R, A in memory.
    out.order = FramePixels::Order::Bgra;
    out.bottomUp = false;
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    return SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), out.width * 4) ==
           0;
}

}  // namespace Platform
