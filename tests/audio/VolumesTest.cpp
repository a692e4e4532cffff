#include <gtest/gtest.h>

#include "tests/audio/AudioFixture.h"

using namespace Pavrel::Audio;
using AudioTesting::VoicesTest;

// The game system's start: both volumes set while the music names are still
// empty, so every idle voice takes the music volume, which was set last.
TEST_F(VoicesTest, IdleVoicesFollowTheMusicVolumeWhileAMusicNameIsEmpty) {
    m_sfx->SetVolume(0.6f);
    m_sfx->SetBGMVolume(0.3f);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Voice(i).Volume(), 0.3f);
    m_sfx->SetBGMName("menu_song", "game_song");
    m_sfx->SetVolume(0.6f);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Voice(i).Volume(), 0.6f);
    EXPECT_EQ(m_sfx->Volume(), 0.6f);
    EXPECT_EQ(m_sfx->BGMVolume(), 0.3f);
}

TEST_F(VoicesTest, TheMusicVolumeReachesOnlyVoicesHoldingAMusicName) {
    m_sfx->SetBGMName("menu_song", "game_song");
    m_sfx->PlaySound("menu_song", -1, 0.0f, false);
    m_sfx->PlaySound("beep", -1, 0.0f, false);
    Tick();
    m_sfx->SetBGMVolume(0.0f);
    EXPECT_EQ(Voice(0).Volume(), 0.0f);
    EXPECT_EQ(Voice(1).Volume(), 1.0f);
    EXPECT_EQ(Voice(2).Volume(), 1.0f);

    // starting a clip assigns no volume: music on a voice last set by the
    // effects volume sounds at that volume, and a voice freed from the muted
    // music stays silent for whatever it plays next
    m_sfx->StopAudioByName("menu_song", false, 1.0f);
    m_sfx->PlaySound("game_song", -1, 0.0f, false);  // takes Voice(0)
    m_sfx->PlaySound("menu_song", -1, 0.0f, false);  // takes Voice(2)
    Tick();
    EXPECT_EQ(Voice(0).Volume(), 0.0f);
    EXPECT_EQ(Voice(2).Volume(), 1.0f);

    m_sfx->SetVolume(0.5f);
    EXPECT_EQ(Voice(1).Volume(), 0.5f);
    EXPECT_EQ(Voice(2).Volume(), 1.0f);
}
