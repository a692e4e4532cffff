#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/game/GamePlay.h"

namespace {

// The game's own scenes and templates, as a player meets them.
class GameContent : public GameTesting::GamePlay, public ::testing::WithParamInterface<std::string> {
protected:
    static std::string ErrorLines() {
        std::string out;
        for (const Platform::LogLine& line : Platform::Log::Lines())
            if (line.level == Platform::LogLevel::Error) out += line.text + "\n";
        return out;
    }
};

// The build list, read as the engine reads it.
std::vector<std::string> BuildList() {
    const auto text = Platform::ReadFileText(std::filesystem::path(PAVREL_CONTENT_DIR) / "scenes" / "build.json");
    const auto list = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    return list.is_object() ? list.value("scenes", std::vector<std::string>{}) : std::vector<std::string>{};
}

// Each scene with the game's engine root and its templates, played for two seconds.
TEST_P(GameContent, LoadsAndPlaysWithoutAnErrorLine) {
    StartEngine();
    ASSERT_TRUE(m_engine->LoadSceneNow(GetParam()));
    RunFrames(120);
    EXPECT_EQ(ErrorLines(), "");
    EXPECT_EQ(m_engine->ActiveScene().Name(), GetParam()) << "the scene stays until the child leaves it";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameContent, ::testing::ValuesIn(BuildList()),
                         [](const auto& info) { return info.param; });

TEST(GameContentList, StartsWithTheMenu) {
    const std::vector<std::string> scenes = BuildList();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), "menu");
}

}  // namespace
