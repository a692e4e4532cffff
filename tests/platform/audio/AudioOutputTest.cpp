/*
 * Runs the file, null and device outputs frame by frame and checks how much sound each stretch of
 * time yields. EndFrame turns a frame's duration into mixed samples, and sources advance with it,
 * even when nothing can be heard. An output that cannot be opened is replaced by the null one, so
 * a game keeps its timing without sound. Sources play through one shared mixer, whose voices they
 * take and give back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/DeviceAudioOutput.h"
#include "platform/audio/FileAudioOutput.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace Platform;

namespace {
constexpr float kDt = 1.0f / 60.0f;
// samples in one frame of 1/60 s
constexpr size_t kFrameSamples = Mixer::kSampleRate / 60;

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    Testing::TempFolder m_dir;
};
}  // namespace

TEST_F(AudioOutputTest, TheFileHoldsExactlyTheFramesTimeAndEachSoundWhereItWasPlayed) {
    const auto file = m_dir.Path() / "out.wav";
    AudioSource source;
    source.SetClip(Testing::ConstantClip("c", kFrameSamples * 3, 6000));
    {
        // The inner scope destroys the output before the file is read back.
        FileAudioOutput out(file);
        ASSERT_TRUE(out.IsOpen());
        for (int f = 1; f <= 10; ++f) {
            // played during frame 4: sounds from the start of frame 4's stretch
            if (f == 4) source.Play();
            out.EndFrame(kDt);
        }
        EXPECT_FALSE(source.IsPlaying());
        // Counts sample frames, one for both channels; the samples in the file are therefore twice
        // as many.
        EXPECT_EQ(out.FramesMixed(), 10 * kFrameSamples);
    }
    const WavData wav = Testing::ReadWav(file);
    EXPECT_EQ(wav.sampleRate, Mixer::kSampleRate);
    EXPECT_EQ(wav.channels, 2);
    ASSERT_EQ(wav.samples.size(), 10 * kFrameSamples * 2);
    // Three frames pass before Play, so the sound begins at 3 * kFrameSamples and, being three
    // frames long, ends just before 6 * kFrameSamples.
    EXPECT_EQ(Testing::FirstSoundingFrame(wav), 3 * kFrameSamples);
    EXPECT_EQ(Testing::LastSoundingFrame(wav), 6 * kFrameSamples - 1);
    EXPECT_EQ(wav.samples[2 * 4 * kFrameSamples], 6000);
}

TEST_F(AudioOutputTest, UnevenFramesAddUpWithoutDrift) {
    NullAudioOutput out;
    double total = 0;
    for (int i = 0; i < 1000; ++i) {
        // At 48000 a second, 1/144 s is 333.33 samples. Rounding each frame by itself would lose a
        // third of a sample on each of the 666 short frames, about 222 in all.
        const float dt = i % 3 ? 1.0f / 144.0f : 1.0f / 30.0f;
        out.EndFrame(dt);
        total += dt;
    }
    // A negative or NaN duration must add no time, so neither goes into total.
    out.EndFrame(-1.0f);
    out.EndFrame(std::nanf(""));
    EXPECT_EQ(out.FramesMixed(), uint64_t(std::llround(total * Mixer::kSampleRate)));
}

TEST_F(AudioOutputTest, ClipsEndOnTimeOnTheNullOutput) {
    auto out = AudioOutput::OpenNull();
    EXPECT_STREQ(out->Kind(), "null");
    AudioSource source;
    // One sample more than two frames hold, so the clip is still playing after the second frame
    // and ends in the third.
    source.SetClip(Testing::ConstantClip("c", kFrameSamples * 2 + 1, 1));
    source.Play();
    out->EndFrame(kDt);
    out->EndFrame(kDt);
    EXPECT_TRUE(source.IsPlaying());
    out->EndFrame(kDt);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioOutputTest, AFileThatCannotBeCreatedFallsBackToSilence) {
    // The folder "missing" is never created, so the file cannot be opened.
    auto out = AudioOutput::OpenFile(m_dir.Path() / "missing" / "out.wav");
    EXPECT_STREQ(out->Kind(), "null");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "cannot be created"));
}

TEST_F(AudioOutputTest, WithoutASoundDeviceTheGameGoesOnSilentlyWithOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    auto out = AudioOutput::OpenDevice();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_STREQ(out->Kind(), "null");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(Log::Lines()[0].text.find("no sound device"), std::string::npos);
    // The replacement output must still accept frames.
    out->EndFrame(kDt);
}

TEST_F(AudioOutputTest, TheDeviceOpensWithTheSmallBuffer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    DeviceAudioOutput device;
    ASSERT_TRUE(device.IsOpen()) << device.Error();
    EXPECT_STREQ(device.Kind(), "device");
    EXPECT_EQ(device.BufferFrames(), DeviceAudioOutput::kBufferFrames);
    EXPECT_LE(device.BufferSeconds(), 0.011);
}

TEST_F(AudioOutputTest, ASourceHoldsAVoiceOnlyWhilePlaying) {
    // The mixer is shared by the whole process, so voices are counted relative to what was there
    // before.
    const int before = Mixer::Shared().PlayingVoices();
    {
        AudioSource source;
        source.Play();  // no clip
        EXPECT_FALSE(source.IsPlaying());
        source.SetClip(Testing::ConstantClip("c", 100000, 1));
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(Mixer::Shared().PlayingVoices(), before + 1);
        source.Play();  // restarts on a voice of its own, never two
        EXPECT_EQ(Mixer::Shared().PlayingVoices(), before + 1);
        source.SetClip(Testing::ConstantClip("d", 100000, 1));
        // A new clip stops the one that was playing; it does not start by itself.
        EXPECT_FALSE(source.IsPlaying());
        // Left playing on purpose, so that the end of the scope has to give the voice back.
        source.Play();
    }
    EXPECT_EQ(Mixer::Shared().PlayingVoices(), before);
}

TEST_F(AudioOutputTest, ASourceVolumeStaysWithinZeroAndOne) {
    AudioSource source;
    // NaN needs its own case because its comparisons are all false, so a plain clamp would let it
    // through.
    for (auto [in, want] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        source.SetVolume(in);
        EXPECT_EQ(source.Volume(), want) << in;
    }
}
