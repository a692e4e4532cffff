/*
 * Plays the menu scene through taps, keys and pauses, and checks what follows in the active scene,
 * the sounds, the gallery and the storage folder. One fixture starts with the plain menu. The
 * other first plants two pictures and their index in storage, then loads the menu, deletes one
 * picture and leaves the gallery in one of four ways. The planting has to come before LoadContent,
 * which starts the engine if none is running. Results on disk are read from the files themselves,
 * not asked of the gallery.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "gallery/InGameGalleryManager.h"
#include "gallery/InGameGalleryPersister.h"
#include "gallery/views/InGameGalleryPic.h"
#include "gallery/views/InGameGalleryView.h"
#include "platform/formats/Png.h"
#include "platform/input/Input.h"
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
    // Proves the greeting was sounding, so that its silence after the tap means it was stopped and
    // not that it never began.
    ASSERT_TRUE(Playing("sparkle")) << "the first greeting sounds";
    TapNode("Canvas/Buttons/Play");
    RunFrames(1);
    EXPECT_EQ(m_engine->ActiveScene().Name(), "picker");
    EXPECT_FALSE(Playing("sparkle"));
    // Gives a delayed "ding" time to sound in the new scene if it was not cancelled.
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
    // With the index gone beforehand, finding it after the pause proves that the pause wrote it.
    // It is deleted again below so that resuming can be judged apart from pausing.
    ASSERT_TRUE(m_engine->GetStorage().Delete("ingamegallery.txt"));
    m_engine->SetPaused(true);
    EXPECT_TRUE(m_engine->GetStorage().Exists("ingamegallery.txt"));
    ASSERT_TRUE(m_engine->GetStorage().Delete("ingamegallery.txt"));
    m_engine->SetPaused(false);
    EXPECT_FALSE(m_engine->GetStorage().Exists("ingamegallery.txt")) << "coming back writes nothing";
}

// A picture deleted in the gallery leaves the index and the folder however the
// gallery is left.
enum class Leave { CloseButton, BackKey, SceneChange, Background };

class LeavingTheGallery : public GameTesting::GamePlay, public ::testing::WithParamInterface<Leave> {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        const std::filesystem::path folder = m_storage.Path() / "screenshot";
        std::filesystem::create_directories(folder);
        nlohmann::json index = {{"m_galleryImageData", nlohmann::json::array()}};
        // One grey 8 x 8 picture, three bytes a pixel, serves both files; the test tells them
        // apart by name only.
        const std::vector<uint8_t> rgb(8 * 8 * 3, 120);
        const std::vector<uint8_t> png = Platform::EncodePng(rgb.data(), 8, 8, Platform::PngPixels::Rgb);
        for (const char* name : {"gone.png", "kept.png"}) {
            std::ofstream(folder / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
            // The order matters: "gone.png" goes in first and is expected in Slot0, the slot the
            // test deletes.
            index["m_galleryImageData"].push_back({{"m_fileName", name}, {"m_thumbPos", {{"x", 0}, {"y", 0}}}});
        }
        std::ofstream(m_storage.Path() / "ingamegallery.txt") << index.dump();
        LoadContent("menu");
    }
    InGameGalleryManager& Gallery() const {
        return *Pavrel::Core::PavrelEngine::Instance()->GetSystem<InGameGalleryManager>();
    }
    // Reads the file as it is on disk now. A missing file gives an empty string, which the test
    // still catches because it also looks for "kept.png".
    std::string IndexText() const {
        std::ifstream in(m_storage.Path() / "ingamegallery.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_P(LeavingTheGallery, WritesTheDeletionBeforeAnythingElseHappens) {
    Gallery().Show(true);
    RunFrames(1);
    // The gallery's nodes are in the persistent scene, not in the menu scene, so the slot is
    // looked up there.
    auto* slot = m_engine->PersistentScene()
                     .Find("InGameGallery/Screen/Content/Slot0")
                     ->GetBehaviour<Pavrel::InGameGallery::InGameGalleryPic>();
    ASSERT_EQ(slot->GetFileName(), "gone.png");
    Gallery().m_view->Delete(slot);
    switch (GetParam()) {
        case Leave::CloseButton: Gallery().m_view->Close(); break;
        case Leave::BackKey: m_engine->GetInput().PushKey(Platform::Key::Escape); break;
        case Leave::SceneChange: m_engine->LoadScene("picker"); break;
        case Leave::Background: m_engine->SetPaused(true); break;
    }
    // The key and the scene change take effect only as frames run.
    RunFrames(2);
    EXPECT_EQ(IndexText().find("gone.png"), std::string::npos) << IndexText();
    EXPECT_NE(IndexText().find("kept.png"), std::string::npos) << IndexText();
    EXPECT_FALSE(std::filesystem::exists(m_storage.Path() / "screenshot" / "gone.png"));
    EXPECT_TRUE(std::filesystem::exists(m_storage.Path() / "screenshot" / "kept.png"));
    // Going to the background is not required to close the gallery, so only the other three ways
    // are checked for that.
    if (GetParam() == Leave::Background) return;
    EXPECT_FALSE(Gallery().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheGallery,
                         ::testing::Values(Leave::CloseButton, Leave::BackKey, Leave::SceneChange,
                                           Leave::Background));

}  // namespace
