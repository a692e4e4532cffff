#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/Files.h"
#include "platform/StorageLock.h"
#include "tests/common/TestEngine.h"

namespace {
struct GameResult {
    int status;
    std::string output;
};

// Runs the game binary with `args`, standard error folded into the output.
GameResult RunGame(const std::string& args) {
    const std::string command = std::string(PAVREL_GAME_BINARY) + " " + args + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    GameResult run{-1, {}};
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

constexpr const char* kDefaults =
    "{\"m_stopRateGame\":false,\"m_soundVolume\":1,\"m_bgmVolume\":1,\"m_sceneData\":[],"
    "\"m_records\":{\"id\":\"rec\",\"kv\":[]},\"m_processedRecords\":{\"id\":\"processed_rec\",\"kv\":[]}}";
}  // namespace

TEST(GameRun, FirstRunWritesTheDefaultSaveFile) {
    Testing::TempFolder storage;
    const GameResult run = RunGame("--headless --frames 60 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST(GameRun, AGarbageSaveFileIsKeptAsideAndReplacedByDefaults) {
    Testing::TempFolder storage;
    std::ofstream(storage.Path() / "ptddata.txt") << "{\"m_sceneData\": [garbage";
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] save file"), std::string::npos) << run.output;
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt.bad-1").value_or(""),
              "{\"m_sceneData\": [garbage");
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
}

TEST(GameRun, DumpShowsTheLiveTree) {
    Testing::TempFolder storage;
    const auto dump = storage.Path() / "tree.json";
    const GameResult run = RunGame("--headless --frames 2 --storage " + storage.Path().string() + " --dump " +
                            dump.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const auto tree = nlohmann::json::parse(Platform::ReadFileText(dump).value_or("null"), nullptr, false);
    ASSERT_TRUE(tree.is_object());
    EXPECT_EQ(tree["scene"], "menu");
    EXPECT_EQ(tree["frame"], 2);
    bool sawEngineRoot = false;
    for (const auto& node : tree["nodes"]) sawEngineRoot = sawEngineRoot || node["path"] == "EngineRoot";
    EXPECT_TRUE(sawEngineRoot);
}

TEST(GameRun, BadCommandLinesExitWithStatusTwo) {
    for (const char* args : {"--bogus", "--scene-file /nonexistent.json", "--headless --scene nowhere"}) {
        const GameResult run = RunGame(args);
        EXPECT_EQ(run.status, 2) << args << "\n" << run.output;
    }
}

TEST(GameRun, ANumberOutOfRangeInTheSaveFileKeepsEverySavedScene) {
    Testing::TempFolder storage;
    std::ofstream(storage.Path() / "ptddata.txt")
        << R"({"m_stopRateGame":false,"m_soundVolume":1e39,"m_bgmVolume":0.5,)"
           R"("m_sceneData":[{"m_sceneId":"popsicle","m_saveables":[{"id":"stick","kv":[{"k":"x","v":"1"}]}]}],)"
           R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("ptddata.txt: m_soundVolume: number out of range"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "ptddata.txt.bad-1"));
    const std::string saved = Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or("");
    EXPECT_NE(saved.find("\"m_sceneId\":\"popsicle\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;
}

TEST(GameRun, APipeAsTheSaveFileIsSetAsideWithoutWaiting) {
    Testing::TempFolder storage;
    ASSERT_EQ(::mkfifo((storage.Path() / "ptddata.txt").c_str(), 0644), 0);
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("is not a regular file"), std::string::npos) << run.output;
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
}

TEST(GameRun, ARelativeStorageFolderIsTakenFromWhereTheGameStarts) {
    Testing::TempFolder where;
    const std::string command = "cd " + where.Path().string() + " && " + PAVREL_GAME_BINARY +
                                " --headless --frames 5 --storage saves >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(where.Path() / "saves" / "ptddata.txt"));
    EXPECT_FALSE(std::filesystem::exists(where.Path() / "saves" / "saves"));
}

TEST(GameRun, ASecondGameOnOneStorageFolderSaysSoAndStops) {
    Testing::TempFolder storage;
    std::string error;
    const auto held = Platform::StorageLock::Take(storage.Path(), error);
    ASSERT_TRUE(held) << error;
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("another game is running on the storage folder"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "ptddata.txt"));
}

TEST(GameRun, AStartClearsTheTemporariesOfAKilledGame) {
    Testing::TempFolder storage;
    std::ofstream(storage.Path() / ".ptddata.txt.999999-3.tmp") << "{\"m_sceneData\":[{\"m_sce";
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / ".ptddata.txt.999999-3.tmp"));
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
}
