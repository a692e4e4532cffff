/*
 * Checks how sound requests take voices from a small pool, wait, repeat, fade and give the voice
 * back. A test issues play or stop requests, moves time with Tick or CountPlays, and then looks at
 * the voices by index. The indexes rest on a request taking the first free voice, so the order of
 * the PlaySound calls matters. A tick is a sixtieth of a second unless a test passes another step,
 * and the expected numbers are worked out from that.
 */
#include <gtest/gtest.h>

#include "tests/audio/AudioFixture.h"

using namespace Pavrel::Audio;
using AudioTesting::VoicesTest;

namespace {
struct LoopCase {
    int32_t loopCount;
    int plays;  // within 1.5 s; 15 is every six frames for the whole time
};

class SfxLoops : public VoicesTest, public ::testing::WithParamInterface<LoopCase> {};
}  // namespace

TEST_P(SfxLoops, ARecordPlaysItsLoopCountPlusOneTimes) {
    SfxData beep("beep");
    beep.m_loopCount = GetParam().loopCount;
    m_sfx->PlaySound(beep);
    // 90 ticks are 1.5 s and the clip lasts six ticks: three plays are over by about tick 18,
    // while an endless sound starts 90 / 6 = 15 times.
    EXPECT_EQ(CountPlays(Voice(0), 90), GetParam().plays);
    // A negative loop count never runs out, so only that case still holds its voice.
    EXPECT_EQ(VoicesInUse(), GetParam().loopCount < 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sfx, SfxLoops, ::testing::Values(LoopCase{0, 1}, LoopCase{2, 3}, LoopCase{-1, 15}));

TEST_F(VoicesTest, AZeroPlayRequestFreesItsVoiceAtOnceAndStillReportsTheEnd) {
    int stops = 0;
    m_sfx->PlaySound("long", 0, 0.0f, false, [&] { ++stops; });
    EXPECT_EQ(VoicesInUse(), 1);
    // The voice is taken on request and given back by the first tick, without the clip ever
    // starting.
    EXPECT_EQ(CountPlays(Voice(0), 1), 0);
    EXPECT_EQ(VoicesInUse(), 0);
    EXPECT_EQ(stops, 1);
    Tick(5);
    EXPECT_EQ(stops, 1);
}

TEST_F(VoicesTest, OnlyANaturalEndRunsTheStopCallback) {
    int ended = 0, stopped = 0;
    m_sfx->PlaySound("beep", 1, 0.0f, false, [&] { ++ended; });
    m_sfx->PlaySound("long", 1, 0.0f, false, [&] { ++stopped; });
    m_sfx->PlaySound("long3", 1, 0.0f, false, [&] { ++stopped; });
    // Ten ticks outlast the six of "beep", while the two longer clips are still sounding and get
    // cut off by the stops below.
    Tick(10);
    EXPECT_EQ(ended, 1);
    m_sfx->StopAudioByName("long", false, 1.0f);
    m_sfx->StopAllAudio();
    // Over three seconds pass, so a stop callback that was merely postponed would still show up.
    Tick(200);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(VoicesInUse(), 0);
}

TEST_F(VoicesTest, ASoundWaitsOutItsDelayAndCountsAsPlayingOnlyOnceItSounds) {
    m_sfx->PlaySound("long", 1, 0.5f, false);
    // A waiting sound already holds its voice and name, although IsSoundPlaying does not report it
    // yet.
    EXPECT_EQ(Voice(0).GetAudioName(), "long");
    EXPECT_FALSE(m_sfx->IsSoundPlaying("long"));
    // The delay of 0.5 s is 30 ticks: 29 fall just short of it, and the three after them pass it
    // with room for rounding.
    Tick(29);
    EXPECT_FALSE(m_sfx->IsSoundPlaying("long"));
    Tick(3);
    EXPECT_TRUE(m_sfx->IsSoundPlaying("long"));

    // no delay: the first tick with time passing starts it, a tick without does not
    m_sfx->PlaySound("beep", 1, 0.0f, false);
    Tick(1, 0.0f);
    EXPECT_FALSE(m_sfx->IsSoundPlaying("beep"));
    Tick(1);
    EXPECT_TRUE(m_sfx->IsSoundPlaying("beep"));
}

TEST_F(VoicesTest, UniqueRequestsOfOneFrameBothStartButALaterOneDoesNot) {
    SfxData unique("long");
    unique.m_shouldUnique = true;
    // Both requests arrive before a tick, when neither sound is playing yet, so the unique check
    // stops neither. After the tick the third request finds "long" sounding and is dropped.
    m_sfx->PlaySound(std::vector<SfxData>{unique, unique});
    EXPECT_EQ(VoicesInUse(), 2);
    Tick();
    m_sfx->PlaySound(unique);
    EXPECT_EQ(VoicesInUse(), 2);
    EXPECT_TRUE(Voice(1).IsPlaying());
}

TEST_F(VoicesTest, StoppingByNameReachesVoicesStillWaitingToStart) {
    m_sfx->PlaySound("long", 1, 0.3f, false);
    m_sfx->PlaySound("beep", -1, 0.0f, false);
    Tick(5);
    SfxData stop("long");
    // With this flag PlaySound stops the sounds of that name instead of starting one.
    stop.m_shouldStop = true;
    m_sfx->PlaySound(stop);
    // About 13 ticks of the 0.3 s delay are left, so 60 ticks would reveal a start that was only
    // put off.
    EXPECT_EQ(CountPlays(Voice(0), 60), 0);
    EXPECT_TRUE(m_sfx->IsSoundPlaying("beep"));
    EXPECT_EQ(Voice(0).GetAudioName(), "");
}

TEST_F(VoicesTest, StoppingByNameWithAFadeFadesOutThenFreesTheVoice) {
    m_sfx->PlaySound("long3", 1, 0.0f, false);
    Tick();
    m_sfx->StopAudioByName("long3", true, 2.0f);
    Tick(15);  // a quarter second at two volume units per second
    // 1 - 2 * 0.25 = 0.5. The tolerance is smaller than one tick's step of 2 / 60, so a fade that
    // is one tick off fails here.
    EXPECT_NEAR(Voice(0).Volume(), 0.5f, 0.02f);
    EXPECT_TRUE(Voice(0).IsPlaying());
    // 32 ticks in all, just past the 30 that a fade from full volume takes at this speed.
    Tick(17);
    EXPECT_FALSE(Voice(0).IsPlaying());
    EXPECT_EQ(VoicesInUse(), 0);
    EXPECT_EQ(Voice(0).Volume(), 1.0f);  // a freed voice is back at its full volume
}

TEST_F(VoicesTest, AFullPoolDropsRequestsSilentlyAndAFreedVoiceIsReused) {
    // Endless plays keep all three voices taken until they are stopped by name.
    for (int i = 0; i < 3; ++i) m_sfx->PlaySound("long", -1, 0.0f, false);
    m_sfx->PlaySound("beep", 1, 0.0f, false);
    Tick();
    EXPECT_FALSE(m_sfx->IsSoundPlaying("beep"));
    EXPECT_TRUE(Platform::Log::Lines().empty());
    m_sfx->StopAudioByName("long", false, 1.0f);
    m_sfx->PlaySound("beep", 1, 0.0f, false);
    Tick();
    EXPECT_EQ(Voice(0).GetAudioName(), "beep");
    EXPECT_TRUE(Voice(0).IsPlaying());
}

TEST_F(VoicesTest, EmptyAndUnknownNamesPlayNothing) {
    m_sfx->PlaySound(SfxData(""));
    m_sfx->PlaySound(SfxData("no_such_clip"));
    // Even an endless request must not hold a voice when its clip does not exist.
    m_sfx->PlaySound("no_such_clip", -1, 0.0f, false);
    Tick();
    EXPECT_EQ(VoicesInUse(), 0);
    EXPECT_TRUE(Platform::Log::Lines().empty());
}

TEST_F(VoicesTest, TheFirstClipOfANameInTheFolderWins) {
    m_sfx->PlaySound("beep", 1, 0.0f, false);
    // Seven ticks are one more than the short clip needs; the half-second one would hold the voice
    // for about 30.
    EXPECT_EQ(CountPlays(Voice(0), 7), 1);  // the 0.1 s clip, not sfx/dup/beep's half second
    EXPECT_EQ(VoicesInUse(), 0);
}

TEST_F(VoicesTest, AFadeInTakesTwoSecondsAndEveryRepetitionFadesInAgain) {
    SfxData fading("long3");
    fading.m_isFadeOnPlay = true;
    m_sfx->PlaySound(fading);
    // The fade takes 120 ticks, so it is about half done here and complete after the 126 ticks
    // reached below.
    Tick(61);
    EXPECT_NEAR(Voice(0).Volume(), 0.5f, 0.02f);
    Tick(65);
    EXPECT_EQ(Voice(0).Volume(), 1.0f);
    EXPECT_EQ(Voice(0).FadeState(), AudioFadeType::NONE);

    SfxData repeating("long");
    repeating.m_isFadeOnPlay = true;
    repeating.m_loopCount = 1;
    m_sfx->PlaySound(repeating);
    // 58 of 120 fade ticks give about 0.48, shortly before the one-second clip ends. If the fade
    // ran on across the repetition, the volume would be above 0.5 at tick 62 instead of near zero.
    Tick(58);
    EXPECT_NEAR(Voice(1).Volume(), 0.48f, 0.02f);
    Tick(4);  // the second play has begun, from silence
    EXPECT_LT(Voice(1).Volume(), 0.05f);
    EXPECT_EQ(Voice(1).FadeState(), AudioFadeType::IN);
}

TEST_F(VoicesTest, SettingAVoicesVolumeDuringAFadeSetsItsFullVolumeAtOnce) {
    SfxData fading("long3");
    fading.m_isFadeOnPlay = true;
    m_sfx->PlaySound(fading);
    // The fade has reached only about 0.17 here, so the jump to 0.4 cannot come from the fade
    // itself.
    Tick(20);
    Voice(0).SetVolume(0.4f);
    EXPECT_EQ(Voice(0).Volume(), 0.4f);
    EXPECT_EQ(Voice(0).MaxVolume(), 0.4f);
    // The fade has to end at the new full volume, neither falling back to its old course nor
    // climbing past 0.4.
    Tick(2);
    EXPECT_EQ(Voice(0).FadeState(), AudioFadeType::NONE);
    EXPECT_EQ(Voice(0).Volume(), 0.4f);
}
