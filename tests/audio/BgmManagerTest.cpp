/*
 * Drives the music manager with scene indexes and direct requests, and reads the outcome off its
 * one music voice: the clip, whether it plays, the fade and the volume. A scene index picks a
 * playlist from the fixture's scene, while a direct request names a clip. Time passes in ticks of
 * a sixtieth of a second, so the frame counts follow from clip lengths, start delays and fades of
 * one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/audio/AudioFixture.h"

using namespace Pavrel::Audio;
using AudioTesting::VoicesTest;

namespace {
// The music voice's clip at every change, over `frames` frames.
std::vector<std::string> Follow(VoicesTest& t, const CSound& voice, int frames,
                                const std::function<void(int)>& tick) {
    std::vector<std::string> names;
    // Neither a clip name nor the empty string that stands for silence, so the first frame is
    // recorded whatever it holds: 60 silent frames give a list with one empty entry.
    std::string last = "?";
    for (int i = 0; i < frames; ++i) {
        tick(1);
        const std::string now = voice.IsPlaying() ? voice.GetAudioName() : "";
        if (now != last) names.push_back(now);
        last = now;
    }
    return names;
}

class Playlists : public VoicesTest {
protected:
    std::vector<std::string> Follow(int frames) {
        // The fixture's tick is protected, so the free function cannot call it and gets it wrapped
        // in a lambda.
        return ::Follow(*this, MusicVoice(), frames, [this](int n) { Tick(n); });
    }
};
}  // namespace

TEST_F(Playlists, TheSceneIndexPicksThePlaylistWhichGoesRoundSkippingMissingClips) {
    m_bgm->OnChangeScene(0);
    EXPECT_EQ(m_bgm->BgmIndex(), 0);
    // song_a once (12 frames), the missing entry skipped, song_b twice (18 frames
    // each, back to back), then round again
    const auto names = Follow(100);
    // Guards the range below, which would run past the end of a shorter list. One round takes 12 +
    // 18 + 18 = 48 frames of sound, so 100 frames leave room for song_a to come round again.
    ASSERT_GE(names.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8),
              (std::vector<std::string>{"song_a", "", "song_b", "", "song_b", "", "song_a", ""}));
}

TEST_F(Playlists, TheSameSceneAgainOrOneWithoutAPlaylistLeavesTheMusicAlone) {
    m_bgm->OnChangeScene(1);
    Tick(5);
    ASSERT_TRUE(MusicVoice().IsPlaying());
    // 1 is the scene already playing; the other indexes have no playlist.
    for (int index : {1, 5, 99, -1}) m_bgm->OnChangeScene(index);
    EXPECT_EQ(m_bgm->BgmIndex(), 1);
    EXPECT_TRUE(MusicVoice().IsPlaying());
    EXPECT_EQ(MusicVoice().FadeState(), AudioFadeType::IN);  // not restarted: still rising
    // The first of the five ticks starts the clip and four raise the volume, each by 1/60 of the
    // one-second fade. The tolerance is smaller than one such step, so a restart or an extra frame
    // would show.
    EXPECT_NEAR(m_bgm->Volume(), 4.0f / 60.0f, 0.01f);
}

TEST_F(Playlists, StopMutesUntilTheNextSceneWhoseFirstEntrySounds) {
    m_bgm->OnChangeScene(0);
    Tick(3);
    m_bgm->Stop();
    EXPECT_EQ(Follow(60), std::vector<std::string>{""});
    EXPECT_EQ(m_bgm->BgmCount(), 0);
    m_bgm->OnChangeScene(1);
    // One tick is enough: the voice is silent, so there is no old music to fade out first.
    Tick();
    EXPECT_EQ(MusicVoice().GetAudioName(), "song_long");
    EXPECT_TRUE(MusicVoice().IsPlaying());
}

TEST_F(Playlists, ANewSceneFadesTheOldMusicOutBeforeItsOwnBegins) {
    m_bgm->OnChangeScene(1);
    Tick(90);  // faded in to full
    ASSERT_EQ(m_bgm->Volume(), 1.0f);
    m_bgm->OnChangeScene(3);
    // Half of the one-second fade, so the old clip is still set and its volume is near one half.
    Tick(30);
    EXPECT_EQ(MusicVoice().GetAudioName(), "song_long");
    EXPECT_NEAR(m_bgm->Volume(), 0.5f, 0.02f);
    // silence after a second; song_a then waits out its half-second start delay
    Tick(32);
    EXPECT_EQ(MusicVoice().GetAudioName(), "song_a");
    EXPECT_FALSE(MusicVoice().IsPlaying());
    // 30 + 32 + 28 = 90 ticks since the change, just the second of fade and the half second of
    // delay, so the clip still waits. Four ticks more take it past the start.
    Tick(28);
    EXPECT_FALSE(MusicVoice().IsPlaying());
    Tick(4);
    EXPECT_TRUE(MusicVoice().IsPlaying());
    // it does not fade in, so it plays at the voice's full volume
    EXPECT_EQ(m_bgm->Volume(), 1.0f);
}

TEST_F(Playlists, TheLatestRequestDuringAFadeOutWins) {
    m_bgm->OnChangeScene(1);
    Tick(90);
    m_bgm->Play(BgmLevelData("song_a", 1, false, 0.0f));
    // Replaces the request for song_a, which has not begun because the old music is still fading.
    m_bgm->Play(BgmLevelData("song_b", -1, false, 0.0f));
    m_bgm->Play(BgmLevelData("no_such_song", 1, false, 0.0f));  // ignored: not in the folder
    // 60 ticks for the fade and 10 more for song_b to start; at 18 frames it has not run out yet.
    Tick(70);
    EXPECT_EQ(MusicVoice().GetAudioName(), "song_b");
    EXPECT_TRUE(MusicVoice().IsPlaying());
}

TEST_F(Playlists, ARequestOnceTheFadingClipHasEndedStartsAtOnceAndEndsTheFade) {
    m_bgm->OnChangeScene(4);
    Tick(5);
    m_bgm->Play(BgmLevelData("song_a", 1, false, 0.0f));
    // song_b lasts 18 frames and 30 have gone by, so the clip is over while its 60-frame fade is
    // still under way. That gap is what the next request falls into.
    Tick(25);  // song_b is not started again while it fades out
    ASSERT_FALSE(MusicVoice().IsPlaying());
    m_bgm->Play(BgmLevelData("song_b", -1, false, 0.0f));
    // Checked without a tick in between: the request itself has to end the fade.
    EXPECT_EQ(MusicVoice().FadeState(), AudioFadeType::NONE);
    Tick(70);
    EXPECT_EQ(MusicVoice().GetAudioName(), "song_b");
    // The fade that was cut short must not leave its lowered volume to the new clip.
    EXPECT_EQ(m_bgm->Volume(), 1.0f);
}

TEST_F(Playlists, AnEmptyPlaylistPlaysNothingAndAFadeOnlySetsTheState) {
    m_bgm->OnChangeScene(2);
    Tick(30);
    EXPECT_FALSE(MusicVoice().IsPlaying());
    EXPECT_EQ(m_bgm->BgmIndex(), 2);
    m_bgm->Fade(AudioFadeType::OUT, 3.0f);
    EXPECT_EQ(MusicVoice().FadeState(), AudioFadeType::OUT);
    // Sets the upper limit of the voice, and does so even during a fade out.
    m_bgm->SetVolume(0.7f);
    EXPECT_EQ(MusicVoice().MaxVolume(), 0.7f);
}
