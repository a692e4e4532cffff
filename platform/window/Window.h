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
    // The game's area of the output in pixels from its top left (the
    // letterboxed area); its size is the engine's screen.
    const PixelRect& Area() const { return m_area; }
    Vec2 PixelSize() const { return {float(m_area.w), float(m_area.h)}; }
    // Where the area's bottom left lies in the output, counted from the
    // output's bottom left (y up), as screen positions are.
    Vec2 AreaOrigin() const { return {float(m_area.x), float(m_outputHeight - m_area.y - m_area.h)}; }
    bool IsFullscreen() const;
    void ToggleFullscreen();
    // The area's height / width is kept within [minRatio, maxRatio], the rest of
    // the window shown as black bars; zeros (the default) draw on the whole window.
    void SetAspectRange(float minRatio, float maxRatio);
    // From a PNG file; a file that cannot be read leaves the desktop's default, with a warning.
    void SetIcon(const std::string& file);
    // Minimised or in the background.
    bool Paused() const { return m_input.Paused(); }
    // Whether a present leaves the drawn picture in the frame buffer, so that the
    // next frame can draw over it only where it changed.
    bool KeepsFrame() const { return m_keepsFrame; }
    // e.g. "opengl"
    std::string RendererName() const;

    // Hands the events that arrived since the last call to the engine; with a
    // wait, blocks up to that many milliseconds for the first one.
    void PumpEvents(Engine& engine, int waitMilliseconds = 0);
    void Present() { SDL_RenderPresent(m_renderer); }
    // Whether the picture shown was lost (the window exposed, shown again or
    // resized, full screen switched) since the last call, so must be drawn again.
    bool TakeLostPicture() { return std::exchange(m_lost, false); }
    // The game's area, or the whole output, bars included.
    bool ReadFrame(FramePixels& out) override { return ReadPixels(m_area, out); }
    bool ReadWholeFrame(FramePixels& out) override;

private:
    Window() = default;
    void UpdateSizes(Engine* engine);
    bool ReadPixels(const PixelRect& rect, FramePixels& out);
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
    // the window's size before it went full screen
    int m_windowedWidth = 0;
    int m_windowedHeight = 0;
    float m_minAspect = 0.0f;
    float m_maxAspect = 0.0f;
    PixelRect m_area;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    bool m_lost = true;
    bool m_keepsFrame = false;
};

}  // namespace Platform
