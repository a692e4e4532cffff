#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "tests/app/DrawnGame.h"

// The menu, once it is up, draws nothing: its frames run on (input,
// routines, sound) while the picture on screen stays; a tap draws again.
namespace {
constexpr float kDt = 1.0f / 60.0f;

class IdleMenu : public Testing::DrawnGame {
protected:
    void SetUp() override {
        Testing::AcceptPrivacyPolicy(m_storage.Path());
        DrawnGame::SetUp();
        ASSERT_TRUE(m_engine->LoadSceneNow("menu"));
    }
    // Frames drawn of the next `n`.
    int DrawnOf(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            m_engine->RunFrame(kDt);
            drawn += m_renderer->Drawn() ? 1 : 0;
            if (m_renderer->Drawn()) m_window->Present();
        }
        return drawn;
    }
    // A tap at the centre of a node of the menu.
    void Tap(const char* path) {
        Platform::Node* node = m_engine->ActiveScene().Find(path);
        ASSERT_NE(node, nullptr) << path;
        const Platform::Vec3 at = node->GetRect().Position();
        using Type = Platform::RawPointer::Type;
        m_engine->GetInput().PushPointer({Type::Down, 0, {at.x, at.y}});
        m_engine->RunFrame(kDt);
        m_engine->GetInput().PushPointer({Type::Up, 0, {at.x, at.y}});
    }
};
}  // namespace

TEST_F(IdleMenu, DrawsNothingOnceUpUntilATap) {
    EXPECT_GT(DrawnOf(300), 0);
    EXPECT_EQ(DrawnOf(300), 0);
    Tap("Canvas/Switches/Sound");
    EXPECT_GT(DrawnOf(30), 0) << "the button's press and its off marker show";
}

TEST_F(IdleMenu, ACaptureOfAnIdleFrameHoldsThePictureOnScreen) {
    DrawnOf(300);
    Platform::FramePixels before, after;
    m_engine->RunFrame(kDt);
    ASSERT_FALSE(m_renderer->Drawn());
    m_engine->DrawForReadBack();
    ASSERT_TRUE(m_window->ReadFrame(before));
    m_window->Present();
    // what a renderer that never skipped would show
    Platform::SceneRenderer fresh(m_window->Renderer());
    fresh.DrawFrame(*m_engine);
    ASSERT_TRUE(m_window->ReadFrame(after));
    EXPECT_TRUE(before.pixels == after.pixels);
}
