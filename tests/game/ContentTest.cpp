#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/support/Log.h"
#include "tests/game/GamePlay.h"

namespace {

std::string ErrorLines() {
    std::string out;
    for (const Platform::LogLine& line : Platform::Log::Lines())
        if (line.level == Platform::LogLevel::Error) out += line.text + "\n";
    return out;
}

// The build list, read as the engine reads it.
std::vector<std::string> BuildList() {
    const auto text =
        Platform::ReadFileText(std::filesystem::path(PAVREL_CONTENT_DIR) / "scenes" / "build.json");
    const auto list = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    return list.is_object() ? list.value("scenes", std::vector<std::string>{}) : std::vector<std::string>{};
}

// The game's own scenes and templates, as a player meets them.
using GameContent = GameTesting::GamePlay;

// Each scene of the build list (read when the test runs, so a new scene is
// covered at once) with the game's engine root and its templates, played for
// two seconds on its own storage folder.
TEST_F(GameContent, EveryBuiltSceneLoadsAndPlaysWithoutAnErrorLine) {
    const std::vector<std::string> scenes = BuildList();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), "menu");
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Platform::Log::Clear();
        StartEngine();
        ASSERT_TRUE(m_engine->LoadSceneNow(scene));
        RunFrames(120);
        EXPECT_EQ(ErrorLines(), "");
        EXPECT_EQ(m_engine->ActiveScene().Name(), scene) << "the scene stays until the child leaves it";
        StopEngine();
    }
}

}  // namespace
