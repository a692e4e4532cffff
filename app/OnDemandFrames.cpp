/*
 * Draws and reads back the engine's current scene whenever pixels are asked for. The first
 * request, or an earlier call to Open, creates the one window and renderer that later reads share.
 * A failed opening is remembered, so it is logged once and not tried again.
 */
#include "app/OnDemandFrames.h"

#include "app/GameArea.h"
#include "platform/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/support/Log.h"
#include "platform/window/Window.h"

namespace App {

OnDemandFrames::OnDemandFrames(Platform::Engine& engine, Platform::Vec2 size) : m_engine(engine), m_size(size) {}

OnDemandFrames::~OnDemandFrames() = default;

bool OnDemandFrames::Open() {
    if (m_window) return true;
    if (m_failed) return false;
    std::string error;
    m_window = Platform::Window::Open({m_size, "offscreen", true, false}, error);
    if (!m_window) {
        m_failed = true;
        Platform::Log::Error(error);
        return false;
    }
    Platform::Log::Info("drawing offscreen with " + m_window->RendererName());
    m_window->SetAspectRange(kMinAspect, kMaxAspect);
    m_renderer = std::make_unique<Platform::SceneRenderer>(m_window->Renderer());
    m_renderer->SetArea(m_window->Area());
    return true;
}

void OnDemandFrames::Warm() {
    if (m_renderer) m_renderer->Warm();
}

// Worked out from the size alone, so scripted input can use it before any window is open. The
// area's y counts from the top: in a frame 800 high, an area at 10 with height 781 starts 800 -
// 791 = 9 from the bottom.
Platform::Vec2 OnDemandFrames::AreaOrigin() const {
    const Platform::PixelRect area = GameArea(m_size);
    return {float(area.x), m_size.y - float(area.y + area.h)};
}

bool OnDemandFrames::ReadFrame(Platform::FramePixels& out) { return DrawAndRead(out, false); }

bool OnDemandFrames::ReadWholeFrame(Platform::FramePixels& out) { return DrawAndRead(out, true); }

bool OnDemandFrames::DrawAndRead(Platform::FramePixels& out, bool wholeFrame) {
    if (!Open()) return false;
    // the frame read last was presented since: its picture is gone
    m_renderer->Invalidate();
    m_renderer->DrawFrame(m_engine);
    // Read before Present, after which the picture can no longer be relied on.
    const bool read = wholeFrame ? m_window->ReadWholeFrame(out) : m_window->ReadFrame(out);
    m_window->Present();
    return read;
}

}  // namespace App
