/*
 * Checks voice mixing by playing clips of steady values, so the expected output is plain
 * arithmetic on gain and sum. A test assigns clips to get voice handles, pulls frames, then reads
 * the interleaved output and asks whether the handles still play. Time moves only when frames are
 * pulled, which lets a test stop one frame before a clip ends or hold a full pool still.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace Platform;

namespace {
// A mixer of its own per test, so no other source shares its voices.
class MixerTest : public ::testing::Test {
protected:
    // Successive calls carry on where the last one stopped. The left sample of frame n is at out[n
    // * 2] and the right one follows it.
    std::vector<int16_t> Mix(size_t frames) {
        std::vector<int16_t> out(frames * Mixer::kChannels);
        m_mixer.Mix(out.data(), frames);
        return out;
    }
    Mixer m_mixer;
};

struct GainCase {
    int channels;
    int16_t value;
    float gain;
    int16_t left, right;
};

class MixerGain : public MixerTest, public ::testing::WithParamInterface<GainCase> {};
}  // namespace

// The first and last of the eight frames must be equal, so a starting gain applies at once with no
// ramp up from silence. A gain of 7 plays like 1.
TEST_P(MixerGain, ScalesAClipAndSpreadsMonoToBothSides) {
    const GainCase& c = GetParam();
    m_mixer.Assign(c.channels == 2 ? Testing::StereoClip("c", 64, c.value, int16_t(-c.value))
                                   : Testing::ConstantClip("c", 64, c.value),
                   c.gain);
    const auto out = Mix(8);
    EXPECT_EQ(out[0], c.left);
    EXPECT_EQ(out[1], c.right);
    EXPECT_EQ(out[14], c.left);
    EXPECT_EQ(out[15], c.right);
}

INSTANTIATE_TEST_SUITE_P(Mixer, MixerGain,
                         ::testing::Values(GainCase{1, 10000, 1.0f, 10000, 10000},
                                           GainCase{1, 10000, 0.5f, 5000, 5000},
                                           GainCase{1, 10000, 0.0f, 0, 0},
                                           GainCase{1, 10000, 7.0f, 10000, 10000},
                                           GainCase{2, 8000, 0.25f, 2000, -2000}));

TEST_F(MixerTest, AVoiceEndsWithItsLastSampleAndIsFreeAgain) {
    // After 99 of the 100 frames one is left, so the voice still counts as playing. The next pull
    // takes that frame and fills the other nine with silence.
    const VoiceHandle v = m_mixer.Assign(Testing::ConstantClip("c", 100, 1000), 1.0f);
    ASSERT_GE(v.index, 0);
    EXPECT_TRUE(m_mixer.IsPlaying(v));
    auto out = Mix(99);
    EXPECT_TRUE(m_mixer.IsPlaying(v));
    out = Mix(10);
    EXPECT_FALSE(m_mixer.IsPlaying(v));
    EXPECT_EQ(out[0], 1000);  // the hundredth frame
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(m_mixer.PlayingVoices(), 0);
}

TEST_F(MixerTest, AFullPoolRefusesUntilAVoiceIsGivenBack) {
    std::vector<VoiceHandle> held;
    for (int i = 0; i < Mixer::kVoices; ++i)
        held.push_back(m_mixer.Assign(Testing::ConstantClip("c", 1000, 1), 1.0f));
    EXPECT_EQ(m_mixer.PlayingVoices(), Mixer::kVoices);
    EXPECT_EQ(m_mixer.Assign(Testing::ConstantClip("c", 1000, 1), 1.0f).index, -1);

    // a voice fading out after a stop is taken when nothing else is free
    m_mixer.Release(held[5]);
    // The new voice has the index of the old handle, yet the old handle reports not playing. A
    // handle must therefore be matched on more than its index.
    const VoiceHandle reused = m_mixer.Assign(Testing::ConstantClip("d", 1000, 1), 1.0f);
    EXPECT_EQ(reused.index, held[5].index);
    // the old handle no longer reaches the voice
    EXPECT_FALSE(m_mixer.IsPlaying(held[5]));
    m_mixer.Release(held[5]);
    m_mixer.SetGain(held[5], 0.0f);
    EXPECT_TRUE(m_mixer.IsPlaying(reused));
}

TEST_F(MixerTest, VolumeChangesAndStopsAreSmoothedNotCut) {
    const VoiceHandle v = m_mixer.Assign(Testing::ConstantClip("c", 10000, 10000), 1.0f);
    m_mixer.SetGain(v, 0.5f);
    auto out = Mix(Mixer::kRampFrames);
    EXPECT_LT(out[0], 10000);
    EXPECT_GT(out[0], 9900);
    // The ramp runs at a fixed speed, a full gain range in kRampFrames. Going from 1 to 0.5 takes
    // half of that, so the target is reached at frame kRampFrames / 2 - 1 and then held.
    EXPECT_EQ(out[(Mixer::kRampFrames / 2 - 1) * 2], 5000);  // half the range, half the ramp
    EXPECT_EQ(out[(Mixer::kRampFrames - 1) * 2], 5000);

    m_mixer.Release(v);
    // A released voice stops counting as playing at once, although its fade is still to be heard.
    EXPECT_FALSE(m_mixer.IsPlaying(v));
    out = Mix(Mixer::kRampFrames);
    EXPECT_GT(out[0], 0);
    EXPECT_LT(out[0], 5000);
    EXPECT_EQ(out[(Mixer::kRampFrames / 2 - 1) * 2], 0);
    EXPECT_EQ(Mix(4), std::vector<int16_t>(8, 0));
}

TEST_F(MixerTest, ALoudSumIsClampedNotWrappedAround) {
    for (int i = 0; i < 3; ++i) m_mixer.Assign(Testing::ConstantClip("c", 10, 20000), 1.0f);
    // The sum is 3 * 20000 - 20000 = 40000, which would wrap to -25536 in 16 bits. Clamping after
    // each voice in this order would give 32767 - 20000 = 12767, so the full result shows that the
    // clamp comes after the whole sum.
    m_mixer.Assign(Testing::ConstantClip("n", 10, -20000, 2), 1.0f);
    const auto out = Mix(1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], 32767);
    Mixer quiet;
    for (int i = 0; i < 3; ++i) quiet.Assign(Testing::ConstantClip("c", 10, -20000), 1.0f);
    std::vector<int16_t> low(2);
    quiet.Mix(low.data(), 1);
    EXPECT_EQ(low[0], -32768);
}

TEST_F(MixerTest, AnEmptyClipEndsAtOnceAndNoClipIsRefused) {
    const VoiceHandle v = m_mixer.Assign(Testing::ConstantClip("e", 0, 0), 1.0f);
    // Even a clip of no frames gets a voice, which is given back at the next pull.
    EXPECT_TRUE(m_mixer.IsPlaying(v));
    Mix(1);
    EXPECT_FALSE(m_mixer.IsPlaying(v));
    EXPECT_EQ(m_mixer.Assign(nullptr, 1.0f).index, -1);
    EXPECT_FALSE(m_mixer.IsPlaying(VoiceHandle{}));
    EXPECT_FALSE(m_mixer.IsPlaying(VoiceHandle{Mixer::kVoices + 3, 1}));
}
