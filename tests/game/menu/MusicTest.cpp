/*
 * Checks which track plays, and on which voice, as the game moves between the menu and play
 * scenes, and how the sound and music switches act. The game system knows the scene and the
 * current track, while the voices that carry the clips belong to the sound manager, so the two are
 * checked against each other. LoadContent and LoadGame start an engine when none runs; StopEngine
 * between two loads therefore makes a new run of the app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "game/NibboSystem.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/PtdPersister.h"
#include "tests/game/GamePlay.h"

using Pavrel::Game::NibboSystem;
using Platform::LogLevel;

namespace {
constexpr const char* kMenuTrack = "bg_kids_menu";
constexpr const char* kGameTrack = "bg_kids_gameplay";

// The game system on the game's own engine root, moving between the fixture menu
// (build index 0) and two play scenes.
class Music : public GameTesting::GamePlay {
protected:
    NibboSystem& System() const { return *Pavrel::Core::PavrelEngine::Instance()->GetSystem<NibboSystem>(); }
    Pavrel::Audio::SfxManager& Sfx() const {
        return *Pavrel::Core::PavrelEngine::Instance()
                    ->GetSystem<Pavrel::Audio::AudioSystem>()
                    ->GetManager<Pavrel::Audio::SfxManager>();
    }
    // Indices of the voices holding the clip.
    std::vector<size_t> VoicesOf(const std::string& clip) const {
        // A voice counts only while it plays, even at volume 0. The index identifies the voice, so
        // two calls can tell whether a clip stayed where it was.
        std::vector<size_t> out;
        for (size_t i = 0; i < Sfx().m_sources.size(); ++i)
            if (Sfx().m_sources[i]->IsPlaying() && Sfx().m_sources[i]->GetAudioName() == clip)
                out.push_back(i);
        return out;
    }
    void TapSound() { TapNode("Canvas/Switches/Sound"); }
    void TapMusic() { TapNode("Canvas/Switches/Music"); }
};

TEST_F(Music, TheMenuReplacesTheStartUpGameTrackWithItsOwn) {
    LoadContent("menu");
    EXPECT_EQ(VoicesOf(kMenuTrack).size(), 1u);
    EXPECT_TRUE(VoicesOf(kGameTrack).empty()) << "the start-up request is stopped by the menu's load";
    EXPECT_EQ(System().GetCurrentBGM(), kMenuTrack);
    EXPECT_EQ(Sfx().m_menuBGM, kMenuTrack);
    EXPECT_EQ(Sfx().m_gameBGM, kGameTrack);
}

TEST_F(Music, MovingBetweenPlayScenesKeepsOneGameTrackPlaying) {
    LoadContent("menu");
    LoadGame("play_a");
    const std::vector<size_t> voice = VoicesOf(kGameTrack);
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_TRUE(VoicesOf(kMenuTrack).empty());
    RunFrames(30);
    LoadGame("play_b");
    EXPECT_EQ(VoicesOf(kGameTrack), voice) << "the game track was not restarted";
    EXPECT_EQ(System().GetCurrentBGM(), kGameTrack);
    EXPECT_NE(System().CurrentScene(), 0);
}

TEST_F(Music, EveryReturnToTheMenuStartsTheMenuTrackAfresh) {
    LoadContent("menu");
    LoadGame("play_a");
    LoadContent("menu");
    EXPECT_TRUE(VoicesOf(kGameTrack).empty());
    // One voice exactly: the new start must not leave a second copy of the track beside it.
    ASSERT_EQ(VoicesOf(kMenuTrack).size(), 1u);
    EXPECT_EQ(System().GetCurrentBGM(), kMenuTrack);
    EXPECT_EQ(System().CurrentScene(), 0);
}

TEST_F(Music, MusicSwitchedOffInTheMenuStaysSilentInPlay) {
    LoadContent("menu");
    EXPECT_TRUE(NodeAt("Canvas/Switches/Music/MusicOff").ActiveSelf() == false)
        << "the marker shows the music is on";
    TapMusic();
    EXPECT_FALSE(System().IsBGMOn());
    EXPECT_TRUE(NodeAt("Canvas/Switches/Music/MusicOff").ActiveSelf());
    EXPECT_TRUE(System().IsSoundOn()) << "the other switch is untouched";
    LoadGame("play_a");
    const std::vector<size_t> voice = VoicesOf(kGameTrack);
    ASSERT_EQ(voice.size(), 1u);
    // Switching music off does not stop the track; it plays on with its volume at zero.
    EXPECT_EQ(Sfx().m_sources[voice[0]]->Volume(), 0.0f);
}

TEST_F(Music, TheSoundSwitchTurnsEffectsOffAndOnAndShowsItsMarker) {
    LoadContent("menu");
    EXPECT_FALSE(NodeAt("Canvas/Switches/Sound/SoundOff").ActiveSelf());
    TapSound();
    EXPECT_FALSE(System().IsSoundOn());
    EXPECT_EQ(Sfx().Volume(), 0.0f);
    EXPECT_TRUE(NodeAt("Canvas/Switches/Sound/SoundOff").ActiveSelf());
    EXPECT_TRUE(System().IsBGMOn());
    TapSound();
    EXPECT_EQ(Sfx().Volume(), 1.0f);
    EXPECT_FALSE(NodeAt("Canvas/Switches/Sound/SoundOff").ActiveSelf());
}

TEST_F(Music, SwitchesAreNotKeptAcrossRunsOfTheApp) {
    LoadContent("menu");
    TapSound();
    TapMusic();
    LoadGame("play_a");  // leaving a play scene is what writes the save files
    // Ends this run, so the next load starts a fresh engine and would pick up the switches if the
    // save files held them.
    StopEngine();
    LoadContent("menu");
    EXPECT_TRUE(System().IsSoundOn());
    EXPECT_TRUE(System().IsBGMOn());
    EXPECT_FALSE(NodeAt("Canvas/Switches/Sound/SoundOff").ActiveSelf());
}

TEST_F(Music, GreetingSoundsPlayOnceEachAfterTheirDelay) {
    LoadContent("menu");  // sparkle after 0.3 s, ding after 0.9 s
    EXPECT_TRUE(VoicesOf("sparkle").empty());
    // At 60 frames a second these 20 take 0.33 s: past the first delay of 0.3 s, short of the
    // second of 0.9 s.
    RunFrames(20);
    EXPECT_EQ(VoicesOf("sparkle").size(), 1u);
    EXPECT_TRUE(VoicesOf("ding").empty());
    // Sixty frames in all make 1.0 s, which passes 0.9 s as well.
    RunFrames(40);
    EXPECT_EQ(VoicesOf("ding").size(), 1u);
    for (const char* clip : {"sparkle", "ding"}) {
        ASSERT_EQ(VoicesOf(clip).size(), 1u);
        EXPECT_EQ(Sfx().m_sources[VoicesOf(clip)[0]]->LoopCount(), 0)
            << clip << " plays once, with no repetition left";
    }
}

TEST_F(Music, OneMusicModeKeepsTheMenuTrackEverywhere) {
    LoadContent("menu");
    // Set after the menu has loaded, so its track is already playing and the two loads must leave
    // it alone.
    System().m_isUsingOneBGM = true;
    LoadGame("play_a");
    LoadGame("play_b");
    EXPECT_EQ(VoicesOf(kMenuTrack).size(), 1u);
    EXPECT_TRUE(VoicesOf(kGameTrack).empty());
    EXPECT_EQ(System().GetCurrentBGM(), kMenuTrack);
}

TEST_F(Music, AnyScenePassesTheOpenSceneCheck) {
    LoadGame("play_a");
    // An empty and an unknown name are among them: the check accepts them without such a scene
    // being there.
    for (const char* id : {"menu", "", "nowhere"}) EXPECT_TRUE(System().CanOpenScene(id)) << id;
}

TEST_F(Music, TheStoreAddressFollowsTheStoreFlavour) {
    LoadContent("menu");
    EXPECT_EQ(System().MoreGameLink(), System().MoreAndroid1);
    // The link is chosen at the call, so the flag takes effect without loading the scene again.
    System().IsAmazon = true;
    EXPECT_EQ(System().MoreGameLink(), System().MoreAmazon);
    // If the two addresses were equal, the checks above could not tell them apart.
    EXPECT_NE(System().MoreAmazon, System().MoreAndroid1);
}

TEST_F(Music, BannerHooksOnlyWriteTheirLogLines) {
    LoadGame("play_a");
    EXPECT_TRUE(HasExactLine(LogLevel::Info, "hide banner")) << "toggled on init";
    EXPECT_FALSE(HasExactLine(LogLevel::Info, "show banner"));
    Send("sender", "banner");
    EXPECT_TRUE(HasExactLine(LogLevel::Info, "show banner")) << "the first matching record acts";
    // One hide line from the load and one show line from the event; a second matching record
    // acting too would add a third.
    EXPECT_EQ(CountLines(LogLevel::Info, "banner"), 2u);
}

}  // namespace
