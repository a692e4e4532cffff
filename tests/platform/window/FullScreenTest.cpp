// A real window on a virtual display: full screen switched by F11 in the middle
// of a press keeps the portrait area and lets go of the pointer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"
#include "tests/common/TestEngine.h"
#include "tests/common/VirtualDisplay.h"

using namespace Platform;

namespace {
// the game's range of height / width
constexpr float kMinAspect = 1.33f, kMaxAspect = 2.17f;
// rounds of events a switch of full screen may take to arrive
constexpr int kPatience = 300;

class FullScreen : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(m_display.Name().empty()) << "Xvfb cannot start";
        setenv("DISPLAY", m_display.Name().c_str(), 1);
        StartEngine();
        std::string error;
        m_window = Window::Open({{960, 540}, "test", false, false}, error);
        ASSERT_TRUE(m_window) << error;
        m_window->SetAspectRange(kMinAspect, kMaxAspect);
        m_engine->SetScreenSize(m_window->PixelSize());
        // one node over the whole screen, noting what reaches it
        Node& n = m_engine->ActiveScene().CreateRoot("screen");
        n.GetRect().SetSizeDelta({100000, 100000});
        n.image.emplace();
        n.relay.emplace();
        n.relay->Add(this, kAllPointerKinds,
                     [this](PointerKind k, const PointerEvent&) { m_seen.push_back(k); });
    }
    void Push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }
    void PressF11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        Push(e);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Runs frames until the window's area is `area`; false when it never is.
    bool WaitForArea(const PixelRect& area) {
        for (int i = 0; i < kPatience; ++i) {
            m_window->PumpEvents(*m_engine, 10);
            RunFrames(1);
            if (m_window->Area() == area) return true;
        }
        return false;
    }

    Testing::VirtualDisplay m_display{1920, 1080};
    std::unique_ptr<Window> m_window;
    std::vector<PointerKind> m_seen;
};
}  // namespace

TEST_F(FullScreen, F11MidPressFillsTheScreenAroundThePortraitGameAndLetsThePointerGo) {
    EXPECT_EQ(m_window->Area(), (PixelRect{277, 0, 406, 540}));
    Mouse(SDL_MOUSEBUTTONDOWN, 480, 270);
    m_window->PumpEvents(*m_engine);
    RunFrames(1);
    ASSERT_EQ(m_seen, (std::vector<PointerKind>{PointerKind::Down}));

    PressF11();
    ASSERT_TRUE(WaitForArea(Letterbox(1920, 1080, kMinAspect, kMaxAspect)));
    EXPECT_TRUE(m_window->IsFullscreen());
    EXPECT_EQ(m_engine->ScreenSize(), (Vec2{812, 1080})) << "the scenes are laid out in the area";
    Mouse(SDL_MOUSEBUTTONUP, 960, 540);
    m_window->PumpEvents(*m_engine);
    RunFrames(1);
    EXPECT_EQ(m_seen, (std::vector<PointerKind>{PointerKind::Down, PointerKind::Up}))
        << "released once, without a click";

    PressF11();
    ASSERT_TRUE(WaitForArea({277, 0, 406, 540})) << "back to the window's own size";
    EXPECT_FALSE(m_window->IsFullscreen());
    EXPECT_EQ(m_engine->ScreenSize(), (Vec2{406, 540}));
}
