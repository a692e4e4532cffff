/*
 * Plays the game's own menu scene and checks where its buttons lead, which sounds stop on leaving,
 * and when the gallery index is written. SetUp loads the menu before each test. The helpers look
 * up the engine's systems anew at every call, so they follow the engine that is running.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "platform/Input.h"
#include "tests/game/GamePlay.h"

using Pavrel::InGameGallery::InGameGalleryManager;

namespace {

// The game's own menu scene and its buttons.
class Menu : public GameTesting::GamePlay {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        LoadContent("menu");
    }
    InGameGalleryManager& Gallery() const {
        return *Pavrel::Core::PavrelEngine::Instance()->GetSystem<InGameGalleryManager>();
    }
    bool Playing(const std::string& clip) const {
        return Pavrel::Core::PavrelEngine::Instance()
            ->GetSystem<Pavrel::Audio::AudioSystem>()
            ->GetManager<Pavrel::Audio::SfxManager>()
            ->IsSoundPlaying(clip);
    }
};

TEST_F(Menu, PlayLeadsToTheActivityPickerAndSilencesTheGreeting) {
    RunFrames(20);
    ASSERT_TRUE(Playing("sparkle")) << "the first greeting sounds";
    TapNode("Canvas/Buttons/Play");
    RunFrames(1);
    EXPECT_EQ(m_engine->ActiveScene().Name(), "picker");
    EXPECT_FALSE(Playing("sparkle"));
    // A second of frames reaches past the delay of the second greeting, which would sound by now
    // had it not been stopped.
    RunFrames(60);
    EXPECT_FALSE(Playing("ding")) << "the greeting still waiting was stopped too";
}

TEST_F(Menu, TheGalleryButtonShowsTheGalleryAndTheBackKeyClosesIt) {
    TapNode("Canvas/Buttons/Gallery");
    EXPECT_TRUE(Gallery().IsShown());
    m_engine->GetInput().PushKey(Platform::Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Gallery().IsShown());
    EXPECT_EQ(m_engine->ActiveScene().Name(), "menu");
}

TEST_F(Menu, GoingToTheBackgroundWritesTheGalleryIndex) {
    // Removed first, so that finding the file again proves that pausing wrote it; the second
    // Delete does the same for resuming.
    ASSERT_TRUE(m_engine->GetStorage().Delete("ingamegallery.txt"));
    m_engine->SetPaused(true);
    EXPECT_TRUE(m_engine->GetStorage().Exists("ingamegallery.txt"));
    ASSERT_TRUE(m_engine->GetStorage().Delete("ingamegallery.txt"));
    m_engine->SetPaused(false);
    EXPECT_FALSE(m_engine->GetStorage().Exists("ingamegallery.txt")) << "coming back writes nothing";
}

}  // namespace
