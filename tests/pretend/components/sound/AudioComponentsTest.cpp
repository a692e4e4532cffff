/*
 * Checks which clips, tweens and done events a sent event or a tap sets off, and what is left
 * after a stop. SoundPlay runs some frames and then asks the sound manager, the card's tweener and
 * the call log. SoundWav records the mixer's output instead, once with input and once with music
 * alone, and compares the two sample by sample. That comparison works only if both recordings
 * start from the same state and run the same number of frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "platform/audio/FileAudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/scene/SceneFields.h"
#include "tests/platform/audio/AudioTestKit.h"
#include "tests/pretend/ScenePlay.h"
#include "tests/pretend/components/sound/MusicSystem.h"

using Pavrel::Pretend::BaseSenderEv;
using Platform::Vec2;
using PretendTesting::Calls;

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Sample frames mixed per game frame, each holding one sample per channel; a rate of 48000, for
// example, would give 800.
constexpr size_t kFrameSamples = Platform::Mixer::kSampleRate / 60;

// SoundScene.json: its game system plays "bg_kids_gameplay" as the current
// music; "sender" broadcasts, "ear" notes every event as "ear.got:<id>@<scope>".
class SoundPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        // The scene refers to this type by name, so it has to be registered before the load.
        Platform::RegisterBehaviour<PretendTesting::MusicSystem>("MusicSystem");
        Load("SoundScene");
        // Drops what was heard while the scene started, so that tests count from zero.
        Calls().clear();
    }

    // Looked up anew on each call, because a test may stop the engine and load again. Nothing is
    // checked for null, so the engine must be running.
    static Pavrel::Audio::SfxManager& Sfx() {
        return *Pavrel::Core::PavrelEngine::Instance()
                    ->GetSystem<Pavrel::Audio::AudioSystem>()
                    ->GetManager<Pavrel::Audio::SfxManager>();
    }
    static bool Playing(const std::string& clip) { return Sfx().IsSoundPlaying(clip); }
    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
    }
    // The '@' ends the id, so counting "slid" leaves out "slide".
    static size_t Heard(const std::string& eventId) {
        return CallsStarting("ear.got:" + eventId + "@").size();
    }
    bool TweenPlaying(std::string_view tween) const { return Obj("card").Tweener().IsTweenPlaying(tween); }
    Vec2 CardAt() const { return NodeAt("Canvas/Main/card").GetRect().AnchoredPosition(); }
    // The child taps the button, which sends "slide".
    void TapButton() { Tap({270, 180}); }
};

TEST_F(SoundPlay, TheFirstMatchingRecordPlaysItsSoundsInOrder) {
    ASSERT_TRUE(Playing("bg_kids_gameplay"));
    Send("ring");
    RunFrames(1);
    EXPECT_TRUE(Playing("ding"));
    EXPECT_TRUE(Playing("bubble"));
    EXPECT_FALSE(Playing("pop")) << "only the first matching record";
    EXPECT_FALSE(Playing("nope")) << "a switched-off component plays nothing";
}

TEST_F(SoundPlay, ATapPlaysTheTweenWithItsSoundAndReportsTheEndOnce) {
    EXPECT_TRUE(TweenPlaying("tw_glow")) << "the start tweens play at initialisation";
    TapButton();
    EXPECT_TRUE(TweenPlaying("tw_slide"));
    EXPECT_TRUE(Playing("whoosh"));
    std::string last;
    // The id is on record while the tween still runs, not only once it has ended.
    ASSERT_TRUE(Obj("card").ObjectData()->TryGetString("last_tween0", last));
    EXPECT_EQ(last, "tw_slide");
    RunFrames(20);
    EXPECT_EQ(Heard("slid"), 0u);
    RunFrames(20);
    EXPECT_EQ(CardAt(), (Vec2{200, 0}));
    EXPECT_EQ(Heard("slid"), 1u);
    // More frames after the end, to catch a report that is sent again.
    RunFrames(30);
    EXPECT_EQ(Heard("slid"), 1u);
}

TEST_F(SoundPlay, StoppingSendsTheDoneEventAtOnceAndTheStoppedChunkEndsWithItsOwn) {
    // Nothing is sliding yet, so this covers a stop that has nothing to stop.
    Send("unslide");
    EXPECT_EQ(Heard("unslid"), 1u) << "even when the tween was not playing";
    Send("slide");
    RunFrames(5);
    Send("unslide");
    EXPECT_EQ(Heard("unslid"), 2u);
    EXPECT_FALSE(TweenPlaying("tw_slide"));
    // The stop's own event came within the send, but the interrupted chunk needs another frame to
    // finish and send "slid".
    RunFrames(1);
    EXPECT_EQ(Heard("slid"), 1u) << "the chunk that was playing it finishes with its callback";
    std::string last;
    // The result can be ignored: without the key, last stays empty and the comparison fails.
    Obj("card").ObjectData()->TryGetString("last_tween0", last);
    EXPECT_EQ(last, "tw_slide") << "a stop is not remembered";
}

TEST_F(SoundPlay, ARecordWithoutTweenPlaysOnlyItsSoundsAndNeverReports) {
    Send("noise");
    // Long enough for a done event to show, since the slide is over within 40 frames.
    RunFrames(60);
    EXPECT_EQ(Heard("noised"), 0u);
    std::string last;
    EXPECT_FALSE(Obj("card").ObjectData()->TryGetString("last_tween0", last));
}

TEST_F(SoundPlay, AMissingTweenIdIsOneErrorLineAndTheRecordOnlySounds) {
    // Both mistakes are logged while the scene loads, and the index in each line names the entry
    // at fault.
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "audio visual Canvas/Main/broken: m_audioVisualEvs[0].m_tween.m_tweenId: no tween "
                             "\"tw_missing\" on the object; it plays nothing"));
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "audio visual Canvas/Main/broken: m_onStartTweenIds[0]: no tween \"tw_gone\" on the "
                             "object; it plays nothing"));
    Send("broken");
    RunFrames(1);
    EXPECT_TRUE(Playing("pop"));
    RunFrames(60);
    EXPECT_EQ(Heard("broken_done"), 0u);
}

TEST_F(SoundPlay, ComingBackShowsTheLastTweenAtItsEndAtOnce) {
    Send("slide");
    RunFrames(60);
    ASSERT_EQ(CardAt(), (Vec2{200, 0}));
    Game().ToScene(ScenePath("elsewhere"));
    RunFrames(1);
    // Loading again builds a new card, so its place at 200 has to come from the remembered tween
    // and not from the old node.
    Load("SoundScene");
    EXPECT_EQ(CardAt(), (Vec2{200, 0})) << "in its slid-in place without the animation";
    EXPECT_FALSE(TweenPlaying("tw_slide"));
    EXPECT_EQ(NodeAt("Canvas/Main/card").GetRect().LocalScale().x, 1.5f)
        << "the pending start tween ends too";
}

TEST_F(SoundPlay, StopAllSparesTheCurrentMusicAndTheFilteredNames) {
    Send("ring");
    Send("loop");
    // A second music track beside the current one, to show that being music does not spare a
    // sound, only being the current music does.
    Sfx().PlaySound("bg_kids_menu", -1, 0.0f, false);
    RunFrames(1);
    ASSERT_TRUE(Playing("fill_loop"));
    Send("hush_some");
    RunFrames(1);
    EXPECT_TRUE(Playing("fill_loop")) << "filtered";
    EXPECT_FALSE(Playing("ding"));
    EXPECT_FALSE(Playing("bubble")) << "the filter's letter case counts";
    EXPECT_FALSE(Playing("bg_kids_menu")) << "the other music track is no exception";
    EXPECT_TRUE(Playing("bg_kids_gameplay"));
    // This stop lets go of fill_loop as well, so its survival above was due to the filter of
    // "hush_some".
    Send("hush");
    RunFrames(1);
    EXPECT_FALSE(Playing("fill_loop"));
    EXPECT_TRUE(Playing("bg_kids_gameplay"));
}

// What the mixer wrote, frame by frame, as the --audio-out file holds it.
class SoundWav : public SoundPlay {
protected:
    // 180 frames after the scene's first: with `play`, the child taps the button
    // at frames 60-61, a loop starts at 90 and everything is hushed at 120.
    Platform::WavData Record(bool play) {
        const auto file = m_storage.Path() / (play ? "played.wav" : "music.wav");
        // one unrecorded frame, the same in both runs, lets whatever earlier engines
        // left fading in the shared mixer end
        Platform::NullAudioOutput().EndFrame(kDt);
        {
            // The inner block destroys the output before ReadWav opens the file, so everything has
            // been written by then.
            Platform::FileAudioOutput out(file);
            // Counting starts at 1, so frame f fills the sample frames from (f - 1) *
            // kFrameSamples up to f * kFrameSamples.
            for (int f = 1; f <= 180; ++f) {
                // Input and events go in before RunFrame, so the same frame handles them and
                // EndFrame writes the result into that frame's samples.
                if (play && f == 60)
                    m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Down, 0, {270, 180}});
                if (play && f == 61)
                    m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Up, 0, {270, 180}});
                if (play && f == 90) Send("loop");
                if (play && f == 120) Send("hush");
                m_engine->RunFrame(kDt);
                out.EndFrame(kDt);
            }
        }
        // Ends this run's engine, so the next Load starts the music afresh and the two recordings
        // line up.
        StopEngine();
        return Testing::ReadWav(file);
    }
};

TEST_F(SoundWav, TheTappedSoundStartsOnTimeAndStopAllLeavesOnlyTheMusic) {
    const Platform::WavData played = Record(true);
    Load("SoundScene");
    const Platform::WavData music = Record(false);
    // 180 frames with two interleaved channels. Equal sizes are required, because the loop below
    // indexes both recordings with one counter.
    ASSERT_EQ(played.samples.size(), 180 * kFrameSamples * 2);
    ASSERT_EQ(music.samples.size(), played.samples.size());
    // Guards the comparison: two silent recordings would match without proving anything.
    EXPECT_GT(Testing::Rms(music, 0.1, 3.0), 0.01) << "the music sounds throughout";

    // If no sample differs, first stays SIZE_MAX and the upper limit below fails.
    size_t first = SIZE_MAX, last = 0;
    for (size_t i = 0; i < played.samples.size(); ++i) {
        if (played.samples[i] == music.samples[i]) continue;
        // Halving turns an interleaved index into a sample frame: samples 120 and 121 both belong
        // to frame 60.
        first = std::min(first, i / 2);
        last = i / 2;
    }
    // the tap's release comes in frame 61: the sound starts with that frame (its
    // clip rises from silence over its first few milliseconds)
    EXPECT_GE(first, 60 * kFrameSamples);
    EXPECT_LT(first, 60 * kFrameSamples + kFrameSamples / 4) << "within a quarter of the frame";
    // hushed before frame 120: from then on the music alone, unchanged, after the mixer's fade
    EXPECT_GE(last, 119 * kFrameSamples);
    // The hush goes in at frame 120, which starts at 119 * kFrameSamples; a later difference than
    // the fade allows would mean that some sound outlived the stop.
    EXPECT_LT(last, 119 * kFrameSamples + Platform::Mixer::kRampFrames);
}

}  // namespace
