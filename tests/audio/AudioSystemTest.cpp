/*
 * Checks how an audio system finds its managers and passes calls on to them, and how a voice
 * without a source behaves. The first test looks at the fixture's own scene. The others add nodes
 * beside it, and the second gives a probe manager a system of its own, so the numbers it records
 * come from that test's calls.
 */
#include <gtest/gtest.h>

#include "tests/audio/AudioFixture.h"

using namespace Pavrel::Audio;
using AudioTesting::VoicesTest;

namespace {
// Counts the calls a manager gets.
class ProbeManager : public Platform::Behaviour, public IAudioManager {
public:
    PLATFORM_NO_FIELDS()
    float Volume() const override { return 0.0f; }
    void SetVolume(float) override {}
    void InitAudioManager() override { ++inits; }
    void OnChangeScene(int idx) override { lastScene = idx; }
    void UpdateAudio(float dt) override { seconds += dt; }
    int inits = 0;
    // Unlike the index the test sends, so a scene change that does not arrive shows up.
    int lastScene = -7;
    float seconds = 0.0f;
};
}  // namespace

TEST_F(VoicesTest, TheSystemGathersItsManagersInTreeOrderInactiveOnesIncluded) {
    // Sfx, Music, then the inactive Spare: the first of a type is the one found
    EXPECT_EQ(&m_sfx->GetNode(), m_engine->ActiveScene().Find("Audio/Sfx"));
    EXPECT_EQ(&m_bgm->GetNode(), m_engine->ActiveScene().Find("Audio/Music"));
    // The system is not one of its own managers, and a type that is not among them gives null.
    EXPECT_EQ(m_system->GetManager<AudioSystem>(), nullptr);
    // every sound-effect voice is idle after the start, the music voice as authored
    EXPECT_EQ(VoicesInUse(), 0);
    EXPECT_FALSE(MusicVoice().GetNode().ActiveSelf());
}

TEST_F(VoicesTest, TheSystemPassesTicksAndSceneChangesToEveryManager) {
    Platform::Node& node = m_engine->ActiveScene().CreateRoot("Other");
    // Switched off before the system is initialised, so that finding the probe shows that inactive
    // children are searched too.
    node.CreateChild("Inner").SetActive(false);
    auto& probe = node.Find("Inner")->AddBehaviour<ProbeManager>();
    AudioSystem& system = node.AddBehaviour<AudioSystem>();
    system.InitSystem();
    EXPECT_EQ(probe.inits, 1);
    EXPECT_EQ(system.GetManager<ProbeManager>(), &probe);
    system.UpdateSystem(0.25f);
    system.UpdateSystem(0.5f);
    system.OnChangeScene(3);
    // 0.25 and 0.5 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_EQ(probe.seconds, 0.75f);
    EXPECT_EQ(probe.lastScene, 3);
}

TEST_F(VoicesTest, AVoiceWithoutASourceSaysSoOnceAndStaysQuiet) {
    Platform::Node& node = m_engine->ActiveScene().CreateRoot("Lonely");
    CSound& voice = node.AddBehaviour<CSound>();
    voice.PlaySound(Testing::ConstantClip("c", 100, 1), 1, false, 0.0f, 0.5f, nullptr);
    // Two more chances to report the missing source after the play request; the count below still
    // has to be one.
    voice.UpdateSound(0.1f);
    voice.UpdateSound(0.1f);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.GetAudioName(), "");
    int errors = 0;
    // Counts error lines of whatever text, so an unrelated error fails the test as well.
    for (const auto& line : Platform::Log::Lines()) errors += line.level == Platform::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "voice Lonely has no audio source"));
}
