/*
 * Presses the back key in the menu and in a play scene, with and without the grown-up gate open,
 * and checks that one press does one thing: an open gate closes and the scene stays, otherwise a
 * play scene gives way to the menu.
 */
#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "game/NibboSystem.h"
#include "platform/input/Input.h"
#include "tests/game/GamePlay.h"
#include "ui/GrownUpGate.h"

using Pavrel::UI::GrownUpGate;

namespace {

// The back key (Escape on desktop) in the menu and in a play scene.
class BackKey : public GameTesting::GamePlay {
protected:
    void Back() {
        m_engine->GetInput().PushKey(Platform::Key::Escape);
        RunFrames(2);  // the key's frame, then the frame that loads a requested scene
    }
    std::string SceneName() const { return m_engine->ActiveScene().Name(); }
};

TEST_F(BackKey, LeavesAPlaySceneForTheMenu) {
    LoadGame("play_a");
    Back();
    EXPECT_EQ(SceneName(), "menu");
    EXPECT_EQ(m_engine->ActiveScene().BuildIndex(), 0);
}

TEST_F(BackKey, ClosesTheGrownUpGateBeforeAnythingElse) {
    LoadContent("menu");
    TapNode("Canvas/Buttons/More");
    ASSERT_NE(GrownUpGate::Opened(), nullptr) << "the maker's other apps are behind the gate";
    auto* system = Pavrel::Core::PavrelEngine::Instance()->GetSystem<Pavrel::Game::NibboSystem>();
    EXPECT_EQ(GrownUpGate::Opened()->Address(), system->MoreGameLink());
    Back();
    EXPECT_EQ(GrownUpGate::Opened(), nullptr);
    EXPECT_EQ(SceneName(), "menu");
    EXPECT_FALSE(LogHas(Platform::LogLevel::Info, "open address")) << "nothing was opened";
}

TEST_F(BackKey, InAPlaySceneWithTheGateOpenOnlyTheGateCloses) {
    LoadGame("play_a");
    Pavrel::UI::RequestOpenAddress("https://example.org/");
    // The gate is looked for only after a frame has run since the request.
    RunFrames(1);
    ASSERT_NE(GrownUpGate::Opened(), nullptr);
    Back();
    EXPECT_EQ(GrownUpGate::Opened(), nullptr);
    EXPECT_EQ(SceneName(), "play_a");
    // The second press finds no gate open, so this time it leaves the scene.
    Back();
    EXPECT_EQ(SceneName(), "menu");
}

}  // namespace
