#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/Registration.h"
#include "core/Registration.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"
#include "tween/Registration.h"
#include "ui/ScreenRegistration.h"

namespace UiTesting {

// A session on a fixture scene of tests/data/ui/scenes: load (optionally with
// authored values replaced), frames, and pointer input in screen pixels.
class UiScenePlay : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Pavrel::Core::RegisterBehaviours();
        Pavrel::Tween::RegisterBehaviours();
        Pavrel::Audio::RegisterBehaviours();
        Pavrel::UI::RegisterScreenBehaviours();
    }

    // Loads the fixture with each `from` text replaced by its `to` and runs the
    // frame in which the scene starts.
    void Load(std::string_view scene, const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        std::ifstream in(TestData("ui/scenes/" + std::string(scene) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        for (const auto& [from, to] : edits) {
            const size_t at = json.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            json.replace(at, from.size(), to);
        }
        const std::filesystem::path file = m_storage.Path() / (std::string(scene) + ".json");
        std::ofstream(file) << json;
        if (!m_engine) StartEngine();
        ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
        RunFrames(1);
    }
    Platform::Node& NodeAt(std::string_view path) const {
        Platform::Node* node = m_engine->ActiveScene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    template <class T>
    T& Behaviour(std::string_view path) const {
        return *NodeAt(path).GetBehaviour<T>();
    }
    void Pointer(Platform::RawPointer::Type type, Platform::Vec2 at) {
        m_engine->GetInput().PushPointer({type, 0, at});
        RunFrames(1);
    }
    void Tap(Platform::Vec2 at) {
        Pointer(Platform::RawPointer::Type::Down, at);
        Pointer(Platform::RawPointer::Type::Up, at);
    }
    // Down at `from`, `steps` moves to `to`, one per frame, then up (unless `hold`).
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int steps = 4, bool release = true) {
        Pointer(Platform::RawPointer::Type::Down, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(Platform::RawPointer::Type::Move, from + (to - from) * (float(i) / float(steps)));
        if (release) Pointer(Platform::RawPointer::Type::Up, to);
    }
};

}  // namespace UiTesting
