// Long clips play from their file a chunk at a time and sound exactly as the
// same clip held decoded; short ones, and formats that need converting, stay in memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioClips.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace Platform;

namespace {
// One clip to write, load and play. `streamed` is the expected outcome: true means the loaded clip
// has a stream and no samples, false the reverse.
struct StreamCase {
    const char* name;
    double seconds;
    int channels;
    int rate;
    bool streamed;
};
// GoogleTest finds this by argument type when it prints a parameter in a failure message, so it
// must stay in the namespace of StreamCase.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

// A ramp that differs on every frame and channel, so any misplaced chunk shows.
WavData Ramp(double seconds, int channels, int rate) {
    WavData wav;
    wav.sampleRate = rate;
    wav.channels = channels;
    const size_t frames = size_t(seconds * rate);
    // The first channel starts at -10000 and climbs by 7 a frame, with the second running 1000
    // ahead. Frame 2857 gives 19999 - 10000 = 9999 and frame 2858 wraps to 6 - 10000 = -9994, so
    // the values stay well inside 16 bits.
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) wav.samples.push_back(int16_t((f * 7 + size_t(c) * 1000) % 20000 - 10000));
    return wav;
}

// Everything the mixer makes of a clip played once at full gain, to its end.
std::vector<int16_t> MixWhole(const AudioClipPtr& clip, size_t frames) {
    Mixer mixer;
    mixer.Assign(clip, 1.0f);
    std::vector<int16_t> out(frames * Mixer::kChannels);
    // odd-sized pulls, as a device asks
    for (size_t at = 0; at < frames;) {
        // The last pull shrinks to what is left, so the writes stop exactly at the end of `out`.
        const size_t n = std::min<size_t>(frames - at, 700);
        mixer.Mix(out.data() + at * Mixer::kChannels, n);
        at += n;
    }
    return out;
}

class ClipStreams : public ::testing::TestWithParam<StreamCase> {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The tests here load the same name, bgm/tune, so a clip cached by an earlier one must not
        // answer for the file written next.
        AudioClips::ClearCache();
    }
    Testing::TempFolder m_content;
};
}  // namespace

TEST_P(ClipStreams, SoundAsTheDecodedClip) {
    const StreamCase& c = GetParam();
    const WavData wav = Ramp(c.seconds, c.channels, c.rate);
    Testing::WriteFile(m_content.Path() / "sounds/bgm/tune.wav", EncodeWav(wav));
    const AudioClipPtr clip = AudioClips::Load(m_content.Path(), "bgm/tune");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->stream.has_value(), c.streamed);
    EXPECT_EQ(clip->samples.empty(), c.streamed) << "a streamed clip holds no samples";
    // A clip kept in memory may have been converted, so its frames need not match the ramp.
    if (!c.streamed) return;
    EXPECT_EQ(clip->Frames(), wav.samples.size() / size_t(c.channels));

    auto decoded = std::make_shared<AudioClip>();
    decoded->channels = c.channels;
    decoded->samples = wav.samples;
    // The 500 frames past the end make the comparison cover how both clips stop as well.
    const size_t frames = clip->Frames() + 500;
    EXPECT_EQ(MixWhole(clip, frames), MixWhole(decoded, frames));
}

// LongAtAnotherRate has the length and channels of LongStereo, so the rate alone accounts for its
// different outcome.
INSTANTIATE_TEST_SUITE_P(Audio, ClipStreams,
                         ::testing::Values(StreamCase{"LongStereo", 9, 2, Mixer::kSampleRate, true},
                                           StreamCase{"LongMono", 8.5, 1, Mixer::kSampleRate, true},
                                           StreamCase{"ShortEffect", 1, 2, Mixer::kSampleRate, false},
                                           StreamCase{"LongAtAnotherRate", 9, 2, 44100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipStream, AFileCutWhilePlayingEndsTheClipThere) {
    Log::SetEcho(false);
    AudioClips::ClearCache();
    Testing::TempFolder content;
    const auto file = content.Path() / "sounds/bgm/tune.wav";
    Testing::WriteFile(file, EncodeWav(Ramp(10, 2, Mixer::kSampleRate)));
    const AudioClipPtr clip = AudioClips::Load(content.Path(), "bgm/tune");
    ASSERT_TRUE(clip && clip->stream);
    Mixer mixer;
    const VoiceHandle voice = mixer.Assign(clip, 1.0f);
    std::vector<int16_t> out(4800 * Mixer::kChannels);
    mixer.Mix(out.data(), 4800);
    // a second of samples left in the file
    std::filesystem::resize_file(file, clip->stream->offset + 48000 * 4);
    // Twenty more pulls reach frame 4800 + 20 * 4800 = 100800 at most. That is past the 48000
    // frames left by the cut but far short of the ten seconds written, so an ending here comes
    // from the cut.
    for (int i = 0; i < 20 && mixer.IsPlaying(voice); ++i) mixer.Mix(out.data(), 4800);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "the voice is free once the file runs out";
}

TEST(ClipStream, AFileGoneBeforePlayIsAnErrorLineAndNoVoice) {
    Log::SetEcho(false);
    Log::Clear();
    AudioClips::ClearCache();
    Testing::TempFolder content;
    const auto file = content.Path() / "sounds/bgm/tune.wav";
    Testing::WriteFile(file, EncodeWav(Ramp(9, 1, Mixer::kSampleRate)));
    const AudioClipPtr clip = AudioClips::Load(content.Path(), "bgm/tune");
    // The stream is required: a clip held in memory would not need its file, and removing it would
    // prove nothing.
    ASSERT_TRUE(clip && clip->stream);
    std::filesystem::remove(file);
    Mixer mixer;
    EXPECT_EQ(mixer.Assign(clip, 1.0f).index, -1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "sound \"bgm/tune\" cannot be streamed"));
}
