/*
 * Runs the audio system under the engine's frame loop and judges it by the samples in a WAV file
 * or by which sounds report that they play. The fixture registers the behaviours, loads a scene
 * and takes the effects manager from the engine singleton; the tests request sounds by name and
 * run frames. The last test does without the fixture: it starts the game as a separate process and
 * reads the file that process leaves behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/Registration.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "core/Registration.h"
#include "platform/audio/FileAudioOutput.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace Pavrel::Audio;

namespace {
constexpr float kDt = 1.0f / 60.0f;
// Samples per channel in one engine frame. The WAV data interleaves two channels, hence the `* 2`
// in the size checks.
constexpr size_t kFrameSamples = Platform::Mixer::kSampleRate / 60;

// The game's own audio system template and generated sounds on the engine root,
// ticked by the frame loop, written to a WAV file.
class EndToEnd : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Behaviours are registered before the scene that uses them is loaded. The unqualified
        // call after this one is the audio registration, found through the using directive.
        Pavrel::Core::RegisterBehaviours();
        RegisterBehaviours();
        StartEngine();
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("audio/sounding.json")));
        ASSERT_NE(Pavrel::Core::PavrelEngine::Instance(), nullptr);
        auto* system = Pavrel::Core::PavrelEngine::Instance()->GetSystem<AudioSystem>();
        ASSERT_NE(system, nullptr);
        m_sfx = system->GetManager<SfxManager>();
        ASSERT_NE(m_sfx, nullptr);
    }
    SfxManager* m_sfx = nullptr;
};
}  // namespace

TEST_F(EndToEnd, APlayedClipSoundsFromItsFrameAndIsSilentOnceStopped) {
    const auto file = m_storage.Path() / "out.wav";
    {
        // The inner block destroys the output before ReadWav opens the file, so the file is
        // finished by then.
        Platform::FileAudioOutput out(file);
        for (int f = 1; f <= 150; ++f) {
            // Frames count from 1, so 30 frames have passed before frame 31: the sound is due at
            // 30 / 60 = 0.5 s, and the stop before frame 91 falls at 1.5 s. Both requests come
            // ahead of RunFrame, so they take effect in that same frame.
            if (f == 31) m_sfx->PlaySound("fill_loop", -1, 0.0f, false);
            if (f == 91) m_sfx->StopAudioByName("fill_loop", false, 1.0f);
            m_engine->RunFrame(kDt);
            out.EndFrame(kDt);
        }
    }
    const Platform::WavData wav = Testing::ReadWav(file);
    ASSERT_EQ(wav.samples.size(), 150 * kFrameSamples * 2);
    // requested before frame 31, it sounds from that frame's first sample (half a second in)
    const auto first = Testing::FirstSoundingFrame(wav);
    ASSERT_TRUE(first);
    EXPECT_GE(*first, 30 * kFrameSamples);
    EXPECT_LT(*first, 30 * kFrameSamples + 48);  // within a millisecond
    // The window stays 0.05 s inside the sounding stretch from 0.5 s to 1.5 s, clear of its start
    // and its fade.
    EXPECT_GT(Testing::Rms(wav, 0.55, 1.45), 0.02);
    // stopped before frame 91: gone within the few milliseconds of its fade
    const auto last = Testing::LastSoundingFrame(wav);
    ASSERT_TRUE(last);
    EXPECT_GE(*last, 90 * kFrameSamples - 48);
    EXPECT_LT(*last, 90 * kFrameSamples + Platform::Mixer::kRampFrames);
}

TEST_F(EndToEnd, TheTemplateBringsAnIdleVoicePoolAndEveryEffectByName) {
    ASSERT_EQ(m_sfx->m_sources.size(), 16u);
    for (const auto& voice : m_sfx->m_sources) {
        ASSERT_TRUE(voice);
        EXPECT_FALSE(voice->GetNode().ActiveSelf());
    }
    const char* names[] = {
        "tap",    "click",   "pick",  "drop",      "pop",       "bubble",       "whoosh",
        "swipe",  "scoop",   "stick", "camera",    "nope",      "sparkle",      "sprinkle",
        "splash", "success", "ding",  "fill_loop", "pour_loop", "bg_kids_menu", "bg_kids_gameplay"};
    for (const char* name : names) {
        // One frame lets the request take effect before it is checked. Stopping everything after
        // each name keeps the 21 names from competing for the 16 voices.
        m_sfx->PlaySound(name, 1, 0.0f, false);
        m_engine->RunFrame(kDt);
        EXPECT_TRUE(m_sfx->IsSoundPlaying(name)) << name;
        m_sfx->StopAllAudio();
    }
    EXPECT_FALSE(LogHas(Platform::LogLevel::Error, ""));
}

TEST_F(EndToEnd, SoundsCarryOnAcrossSceneLoads) {
    m_sfx->PlaySound("fill_loop", -1, 0.0f, false);
    m_engine->RunFrame(kDt);
    ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("audio/quiet.json")));
    // 150 frames are 2.5 s, long enough to notice a sound that fades out after the scene change
    // rather than stopping at once.
    for (int f = 0; f < 150; ++f) m_engine->RunFrame(kDt);
    EXPECT_TRUE(m_sfx->IsSoundPlaying("fill_loop"));
    EXPECT_EQ(m_engine->ActiveScene().Name(), "quiet");
}

// The game from the command line: the menu's music plays into the file.
TEST(GameAudioOut, AHeadlessRunWritesWhatSounded) {
    Testing::TempFolder dir;
    const auto wavFile = dir.Path() / "out.wav";
    // SDL's dummy driver makes the run independent of a sound device, and the fresh storage folder
    // keeps saved state from other runs out of it.
    const std::string command =
        std::string("SDL_AUDIODRIVER=dummy \"") + PAVREL_GAME + "\" --headless --frames 300 --audio-out \"" +
        wavFile.string() + "\" --storage \"" + (dir.Path() / "storage").string() + "\" --screenshot \"" +
        (dir.Path() / "shot.png").string() + "\" > \"" + (dir.Path() / "log.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Platform::WavData wav = Testing::ReadWav(wavFile);
    EXPECT_EQ(wav.samples.size(), 300 * kFrameSamples * 2);
    // 300 frames last 5 s, so only the first half second is left out.
    EXPECT_GT(Testing::Rms(wav, 0.5, 5.0), 0.02);
}
