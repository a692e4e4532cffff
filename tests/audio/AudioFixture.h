/*
 * Sets up an audio system that tests can step frame by frame without a sound device. SetUp writes
 * silent-or-sounding test clips into a temporary content folder, starts the engine on it, loads
 * the scene from the test data and keeps pointers to the system and its two managers. Time then
 * moves through Tick, which updates the audio system directly and leaves out the engine's frame
 * loop, while the accessors look straight into the managers' voices.
 */
#pragma once
#include <string>

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/CSound.h"
#include "audio/Registration.h"
#include "audio/SfxManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

namespace AudioTesting {

constexpr float kDt = 1.0f / 60.0f;

// The audio system of tests/data/audio/voices.json (three sound-effect voices, a
// music manager with four playlists) over clips of known lengths, ticked by
// hand and mixed to the null output.
class VoicesTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Pavrel::Audio::RegisterBehaviours();
        // Clips cached by an earlier test could have the same names, so the cache is emptied
        // before the new files are written.
        Platform::AudioClips::ClearCache();
        const auto& dir = m_content.Path();
        Testing::WriteText(dir / "scenes/build.json", R"({"scenes": []})");
        Testing::WriteTestClip(dir, "sfx/beep", 0.1);  // six frames
        // The same file name as sfx/beep in another folder, but 30 frames long instead of 6, so
        // the playing time tells which of the two was chosen.
        Testing::WriteTestClip(dir, "sfx/dup/beep", 0.5);
        Testing::WriteTestClip(dir, "sfx/long", 1.0);
        Testing::WriteTestClip(dir, "sfx/long3", 3.0);
        Testing::WriteTestClip(dir, "sfx/menu_song", 2.0);
        Testing::WriteTestClip(dir, "sfx/game_song", 2.0);
        Testing::WriteTestClip(dir, "bgm/song_a", 0.2);
        Testing::WriteTestClip(dir, "bgm/song_b", 0.3);
        Testing::WriteTestClip(dir, "bgm/song_long", 3.0);
        StartEngine(dir);
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("audio/voices.json")));
        Platform::Node* root = m_engine->ActiveScene().Find("Audio");
        ASSERT_NE(root, nullptr);
        m_system = root->GetBehaviour<Pavrel::Audio::AudioSystem>();
        ASSERT_NE(m_system, nullptr);
        m_system->InitSystem();
        m_sfx = m_system->GetManager<Pavrel::Audio::SfxManager>();
        m_bgm = m_system->GetManager<Pavrel::Audio::BgmManager>();
        ASSERT_NE(m_sfx, nullptr);
        ASSERT_NE(m_bgm, nullptr);
    }

    // `n` frames: the audio system's tick, then that frame's sound.
    void Tick(int n = 1, float dt = kDt) {
        for (int i = 0; i < n; ++i) {
            m_system->UpdateSystem(dt);
            m_out.EndFrame(dt);
        }
    }
    // Ticks `n` frames and counts the plays that start on `voice`.
    int CountPlays(const Pavrel::Audio::CSound& voice, int n) {
        // Counts changes from silent to playing as seen after each tick. A play already running at
        // the call is not counted, nor is a clip that ends and starts again within one tick.
        int plays = 0;
        bool was = voice.IsPlaying();
        for (int i = 0; i < n; ++i) {
            Tick();
            if (voice.IsPlaying() && !was) ++plays;
            was = voice.IsPlaying();
        }
        return plays;
    }
    Pavrel::Audio::CSound& Voice(size_t i) const { return *m_sfx->m_sources.at(i); }
    Pavrel::Audio::CSound& MusicVoice() const { return *m_bgm->m_sourceSound; }
    int VoicesInUse() const {
        int n = 0;
        // A voice counts as in use while its node is active, whether or not it sounds; the bool
        // adds 0 or 1.
        for (const auto& v : m_sfx->m_sources) n += v->GetNode().ActiveSelf();
        return n;
    }

    Testing::TempFolder m_content;
    Platform::NullAudioOutput m_out;
    // These point into the scene loaded by SetUp and own nothing, so they must not be used after
    // StopEngine or another StartEngine.
    Pavrel::Audio::AudioSystem* m_system = nullptr;
    Pavrel::Audio::SfxManager* m_sfx = nullptr;
    Pavrel::Audio::BgmManager* m_bgm = nullptr;
};

}  // namespace AudioTesting
