// The window room: the window or offscreen frame, the letterboxed game area, screen capture.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/input/WindowInput.h"
#include "platform/support/Math.h"
#include "platform/window/Capture.h"
#include "platform/window/Letterbox.h"

namespace Platform {

class Engine;

struct WindowOptions {
    Vec2 size{540, 960};
    std::string title;
    // An offscreen window: nothing is shown, the pixels are the same.
    bool headless = false;
    bool vsync = true;
};

// The game's window and its 2D renderer (OpenGL where there is any: a GPU, or
// Mesa's llvmpipe offscreen), the source of its input events, and the reader
// of its drawn frames.
class Window final : public IFrameSource {
public:
    // None with `error` set when SDL cannot open it.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    SDL_Renderer* Renderer() const { return m_renderer; }
    // The drawn size in pixels: the letterboxed area, the engine's screen.
    Vec2 PixelSize() const { return {float(m_viewport.w), float(m_viewport.h)}; }
    bool IsFullscreen() const;
    void ToggleFullscreen();
    // The drawn area's height / width is kept within [minRatio, maxRatio], the rest
    // of the window shown as black bars; zeros (the default) draw on the whole window.
    void SetAspectRange(float minRatio, float maxRatio);
    // From a PNG file; a file that cannot be read leaves the desktop's default, with a warning.
    void SetIcon(const std::string& file);
    // Minimised or in the background.
    bool Paused() const { return m_input.Paused(); }
    // e.g. "opengl"
    std::string RendererName() const;

    // Hands the events that arrived since the last call to the engine; with a
    // wait, blocks up to that many milliseconds for the first one.
    void PumpEvents(Engine& engine, int waitMilliseconds = 0);
    void Present() { SDL_RenderPresent(m_renderer); }
    // Whether the picture shown was lost (the window exposed, shown again or
    // resized, full screen switched) since the last call, so must be drawn again.
    bool TakeLostPicture() { return std::exchange(m_lost, false); }
    bool ReadFrame(FramePixels& out) override;

private:
    Window() = default;
    void UpdateSizes(Engine* engine);
    // F11 or Alt+Enter: true when the event was that key and has been served.
    bool HandleWindowKey(const SDL_Event& e);

    // glReadPixels, when the renderer draws with OpenGL: frames are read
    // straight into the caller's buffer (SDL would allocate, flip and copy).
    using ReadPixelsFn = void (*)(int x, int y, int w, int h, unsigned format, unsigned type, void* pixels);
    using PixelStoreFn = void (*)(unsigned name, int value);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    ReadPixelsFn m_glReadPixels = nullptr;
    // desktop GL only: SDL's own reads leave a row length behind
    PixelStoreFn m_glPixelStore = nullptr;
    FramePixels::Order m_glOrder = FramePixels::Order::Bgra;
    WindowInput m_input;
    float m_minAspect = 0.0f;
    float m_maxAspect = 0.0f;
    PixelRect m_viewport;
    bool m_lost = true;
};

}  // namespace Platform
