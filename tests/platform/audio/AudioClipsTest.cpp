/*
 * Writes short clips into a temporary content folder and loads them one by one or by folder.
 * Loaded clips are shared through a cache until their file changes, and they are brought to the
 * mixer's sample rate. What cannot be loaded is left out with an error line, so the tests compare
 * the log as well as the clips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace Platform;

namespace {
class AudioClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The cache outlives a single test, so it is emptied to keep clips of an earlier test from
        // being found.
        AudioClips::ClearCache();
        Testing::WriteTestClip(m_content.Path(), "sfx/x", 0.01);
        Testing::WriteTestClip(m_content.Path(), "sfx/deeper/y", 0.02);
        Testing::WriteTestClip(m_content.Path(), "bgm/x", 0.03);
        // A file that is no clip, which a folder load must pass over without an error line.
        Testing::WriteFile(m_content.Path() / "sounds/sfx/notes.txt", {'h', 'i'});
    }
    static std::vector<std::string> Paths(const std::vector<AudioClipPtr>& clips) {
        std::vector<std::string> out;
        // Joins path and name so that one comparison checks both, and the order too.
        for (const auto& c : clips) out.push_back(c->path + "=" + c->name);
        return out;
    }
    Testing::TempFolder m_content;
};
}  // namespace

TEST_F(AudioClipsTest, AFolderGivesEveryClipBelowItInPathOrderNamedByFile) {
    EXPECT_EQ(Paths(AudioClips::LoadFolder(m_content.Path(), "sfx")),
              (std::vector<std::string>{"sfx/deeper/y=y", "sfx/x=x"}));
    EXPECT_EQ(Paths(AudioClips::LoadFolder(m_content.Path(), "")),
              (std::vector<std::string>{"bgm/x=x", "sfx/deeper/y=y", "sfx/x=x"}));
    const auto y = AudioClips::Load(m_content.Path(), "sfx/deeper/y");
    ASSERT_TRUE(y);
    // 0.02 seconds at 48000 frames a second are 960 frames.
    EXPECT_EQ(y->Frames(), 960u);
    EXPECT_DOUBLE_EQ(y->Seconds(), 0.02);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AudioClipsTest, BadFilesAndFoldersAreSkippedWithAnErrorLine) {
    // Starts like a WAV file but breaks off within the header, so it is found and then fails to
    // decode.
    Testing::WriteFile(m_content.Path() / "sounds/sfx/broken.wav", {'R', 'I', 'F', 'F', 1, 2});
    // The two good clips still load; one bad file does not spoil its folder.
    EXPECT_EQ(AudioClips::LoadFolder(m_content.Path(), "sfx").size(), 2u);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "sound \"sfx/broken\" cannot be decoded"));

    for (const char* folder : {"nothing", "../sounds", "/etc"}) {
        Log::Clear();
        EXPECT_TRUE(AudioClips::LoadFolder(m_content.Path(), folder).empty()) << folder;
        // Exactly one line for each bad folder, whether it is missing, climbs out or is an
        // absolute path.
        EXPECT_EQ(Log::Lines().size(), 1u) << folder;
    }
    EXPECT_FALSE(AudioClips::Load(m_content.Path(), "sfx/none"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "sound \"sfx/none\" not found"));
    EXPECT_FALSE(AudioClips::Load(m_content.Path(), "../../x"));
    // a folder where the clip's file would be
    std::filesystem::create_directories(m_content.Path() / "sounds/sfx/folder.wav");
    Log::Clear();
    EXPECT_FALSE(AudioClips::Load(m_content.Path(), "sfx/folder"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "sound \"sfx/folder\" not found"));
}

TEST_F(AudioClipsTest, ClipsAreSharedUntilTheirFileChanges) {
    const auto first = AudioClips::Load(m_content.Path(), "sfx/x");
    EXPECT_EQ(AudioClips::Load(m_content.Path(), "sfx/x"), first);
    // The new clip is five times as long as the old one: 0.05 seconds, or 2400 frames.
    Testing::WriteTestClip(m_content.Path(), "sfx/x", 0.05);
    const auto changed = AudioClips::Load(m_content.Path(), "sfx/x");
    ASSERT_TRUE(changed);
    // first is still held here, so the changed clip cannot turn up at the same address by chance.
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->Frames(), 2400u);
}

TEST_F(AudioClipsTest, OtherSampleRatesAreBroughtToTheMixers) {
    Testing::WriteTestClip(m_content.Path(), "slow", 0.5, 4000, 24000);
    const auto clip = AudioClips::Load(m_content.Path(), "slow");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Seconds(), 0.5, 0.001);
    // Taken from the middle, away from the ends; a constant signal must keep its level when
    // resampled.
    EXPECT_EQ(clip->samples[clip->samples.size() / 2], 4000);
}
