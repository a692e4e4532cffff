#pragma once
#include <memory>

#include "platform/support/Math.h"
#include "platform/window/Capture.h"

namespace Platform {
class Engine;
class SceneRenderer;
class Window;
}  // namespace Platform

namespace App {

// Headless frames: nobody looks at them, so nothing is drawn until a capture
// asks for pixels. Then the offscreen window opens (once) and the scene as it
// stands is drawn and read back — the same pixels a window of that size would
// show, the game in its letterboxed area.
class OnDemandFrames final : public Platform::IFrameSource {
public:
    OnDemandFrames(Platform::Engine& engine, Platform::Vec2 size);
    ~OnDemandFrames() override;

    bool ReadFrame(Platform::FramePixels& out) override;
    bool ReadWholeFrame(Platform::FramePixels& out) override;
    // Where the game's screen starts in the frame, from its bottom left.
    Platform::Vec2 AreaOrigin() const;
    // Opens the offscreen window and renderer now (once); false when they cannot open.
    bool Open();
    // Warms the renderer's shaders with an invisible draw (once it is open).
    void Warm();

private:
    bool DrawAndRead(Platform::FramePixels& out, bool wholeFrame);

    Platform::Engine& m_engine;
    Platform::Vec2 m_size;
    bool m_failed = false;
    std::unique_ptr<Platform::Window> m_window;
    std::unique_ptr<Platform::SceneRenderer> m_renderer;
};

}  // namespace App
