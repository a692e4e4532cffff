#pragma once
#include <memory>
#include <string>

#include "app/Registration.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/Window.h"
#include "tests/common/TestEngine.h"

namespace Testing {

// The game's engine drawing its frames into an offscreen window of its screen's
// size, as a player would see them.
class DrawnGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        App::RegisterAllBehaviours();
        StartEngine();
        std::string error;
        m_window = Platform::Window::Open({m_engine->ScreenSize(), "game", true, false}, error);
        ASSERT_TRUE(m_window) << error;
        m_renderer = std::make_unique<Platform::SceneRenderer>(m_window->Renderer());
        m_engine->SetRenderer(m_renderer.get());
    }
    void TearDown() override {
        if (m_engine) m_engine->SetRenderer(nullptr);
        m_renderer.reset();
        m_window.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<Platform::Window> m_window;
    std::unique_ptr<Platform::SceneRenderer> m_renderer;
};

}  // namespace Testing
