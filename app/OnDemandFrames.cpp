#include "app/OnDemandFrames.h"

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
    m_renderer = std::make_unique<Platform::SceneRenderer>(m_window->Renderer());
    return true;
}

void OnDemandFrames::Warm() {
    if (m_renderer) m_renderer->Warm();
}

bool OnDemandFrames::ReadFrame(Platform::FramePixels& out) {
    if (!Open()) return false;
    // the frame read last was presented since: its picture is gone
    m_renderer->Invalidate();
    m_renderer->DrawFrame(m_engine);
    const bool read = m_window->ReadFrame(out);
    m_window->Present();
    return read;
}

}  // namespace App
