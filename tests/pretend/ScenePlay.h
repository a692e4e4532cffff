#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "tests/common/TestEngine.h"
#include "tests/pretend/ObjectProbes.h"
#include "tests/pretend/Probes.h"

namespace PretendTesting {

// A player's session on a pretend fixture scene (tests/data/pretend/scenes) over
// the built content: load, frames, pointer input, leaving and coming back.
class ScenePlay : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterObjectProbes();
        Calls().clear();
        // a returning player: the privacy prompt of a first start does not cover the scene
        Testing::AcceptPrivacyPolicy(m_storage.Path());
    }

    static std::string ScenePath(std::string_view scene) {
        return TestData("pretend/scenes/" + std::string(scene)).string();
    }
    // Loads the fixture (starting an engine when none runs) and runs the frame in
    // which the scene starts.
    void Load(std::string_view scene) {
        if (!m_engine) StartEngine();
        ASSERT_TRUE(m_engine->LoadSceneFileNow(ScenePath(scene) + ".json"));
        RunFrames(1);
    }
    // A second run of the game: a new engine on the same storage folder.
    void Restart(std::string_view scene) {
        StopEngine();
        Load(scene);
    }

    Pavrel::Pretend::PtdGameController& Game() const {
        return *m_engine->ActiveScene().Find("Canvas/Game")->GetBehaviour<Pavrel::Pretend::PtdGameController>();
    }
    Platform::Node& NodeAt(std::string_view path) const {
        Platform::Node* node = m_engine->ActiveScene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    Pavrel::Pretend::PtdObject& Obj(std::string_view id) const {
        Pavrel::Pretend::PtdObject* obj = Game().GetObjectById(id);
        EXPECT_NE(obj, nullptr) << id;
        return *obj;
    }
    template <class T = ProbeComponent>
    T& Comp(std::string_view id) const {
        return *Obj(id).GetNode().GetBehaviour<T>();
    }

    // Pushes one pointer event and runs the frame that handles it.
    void Pointer(Platform::RawPointer::Type type, Platform::Vec2 at) {
        m_engine->GetInput().PushPointer({type, 0, at});
        RunFrames(1);
    }
    // The calls of one more frame.
    std::vector<std::string> Frame() {
        Calls().clear();
        RunFrames(1);
        return Calls();
    }
    // The pointer goes down at `from`, moves to `to` in `steps` frames and is released.
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int steps = 4) {
        Pointer(Platform::RawPointer::Type::Down, from);
        for (int i = 1; i <= steps; ++i) Pointer(Platform::RawPointer::Type::Move, from + (to - from) * (float(i) / steps));
        Pointer(Platform::RawPointer::Type::Up, to);
    }
    void Tap(Platform::Vec2 at) {
        Pointer(Platform::RawPointer::Type::Down, at);
        Pointer(Platform::RawPointer::Type::Up, at);
    }
    void PressKey(char letter) {
        m_engine->GetInput().PushKey(Platform::KeyOf(letter));
        RunFrames(1);
    }

    static size_t CountLines(Platform::LogLevel level, std::string_view fragment) {
        size_t n = 0;
        for (const Platform::LogLine& line : Platform::Log::Lines())
            if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    static bool HasExactLine(Platform::LogLevel level, std::string_view text) {
        for (const Platform::LogLine& line : Platform::Log::Lines())
            if (line.level == level && line.text == text) return true;
        return false;
    }
    // Calls() entries that start with `prefix`.
    static std::vector<std::string> CallsStarting(std::string_view prefix) {
        std::vector<std::string> out;
        for (const std::string& call : Calls())
            if (call.starts_with(prefix)) out.push_back(call);
        return out;
    }
};

}  // namespace PretendTesting
