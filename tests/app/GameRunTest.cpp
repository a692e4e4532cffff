#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {
using GameResult = Testing::ProgramResult;

// Runs the game binary with `args`, standard error folded into the output.
GameResult RunGame(const std::string& args) {
    return Testing::RunProgram(std::string(PAVREL_GAME_BINARY) + " " + args);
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

TEST(GameRun, BadCommandLinesExitWithStatusTwoAndSayWhy) {
    Testing::TempFolder storage;
    const auto notAnArray = storage.Path() / "script.json";
    std::ofstream(notAnArray) << "{\"frame\": 1}";
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option"},
        {"--scene-file /nonexistent.json", "does not exist"},
        {"--headless --scene nowhere", "the first scene could not be loaded"},
        {"--headless --script " + notAnArray.string(), "script"},
    };
    for (const auto& c : cases) {
        const GameResult run = RunGame(c.args + " --storage " + storage.Path().string());
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
        if (c.args.find("--script") != std::string::npos)
            EXPECT_EQ(run.output.find("first scene"), std::string::npos) << run.output;
    }
}

TEST(GameRun, StatsReportTheFrameTimesOnQuit) {
    Testing::TempFolder storage;
    const auto report = storage.Path() / "stats.json";
    const GameResult run = RunGame("--headless --frames 30 --storage " + storage.Path().string() + " --stats " +
                                   report.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const auto j = nlohmann::json::parse(Platform::ReadFileText(report).value_or(""), nullptr, false);
    ASSERT_TRUE(j.is_object()) << "no report";
    EXPECT_EQ(j["frames"], 30);
    for (const char* series : {"frame_ms", "update_ms", "draw_ms", "present_ms", "draw_calls"}) {
        ASSERT_TRUE(j[series].is_object()) << series;
        const double median = j[series]["median"], p95 = j[series]["p95"], p99 = j[series]["p99"],
                     worst = j[series]["worst"];
        EXPECT_LE(median, p95) << series;
        EXPECT_LE(p95, p99) << series;
        EXPECT_LE(p99, worst) << series;
    }
    EXPECT_GT(j["frame_ms"]["worst"].get<double>(), 0);
    EXPECT_GT(j["peak_resident_mb"].get<double>(), 1);
    EXPECT_FALSE(std::filesystem::exists(report.string() + ".part"));
}

TEST(GameRun, AnUnwritableStatsFileIsOneErrorLine) {
    Testing::TempFolder storage;
    const GameResult run = RunGame("--headless --frames 3 --storage " + storage.Path().string() +
                                   " --stats " + (storage.Path() / "no/such/folder/stats.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] the frame-time report could not be written"), std::string::npos) << run.output;
}
