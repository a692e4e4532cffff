/*
 * Runs the built game as a separate process and judges it from outside, by its exit status, its
 * output and the files it leaves. Each case prepares a temporary storage folder, some with a
 * damaged, odd or locked state, starts a short headless run on it and then reads the folder back.
 * Status 0 stands for a run that finished, even if it logged errors on the way, and 2 for a start
 * that was refused. Nothing is shared between cases but the command helper and the expected
 * default save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/storage/Files.h"
#include "platform/storage/StorageLock.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {
using GameResult = Testing::ProgramResult;

// Runs the game binary with `args`, standard error folded into the output.
GameResult RunGame(const std::string& args) {
    return Testing::RunProgram(std::string(PAVREL_GAME_BINARY) + " " + args);
}

// Compared as a whole string, so the order of the fields, the lack of spaces and the volumes
// written as 1 rather than 1.0 all count.
constexpr const char* kDefaults =
    "{\"m_stopRateGame\":false,\"m_soundVolume\":1,\"m_bgmVolume\":1,\"m_sceneData\":[],"
    "\"m_records\":{\"id\":\"rec\",\"kv\":[]},\"m_processedRecords\":{\"id\":\"processed_rec\",\"kv\":[]}}";
}  // namespace

TEST(GameRun, FirstRunWritesTheDefaultSaveFile) {
    Testing::TempFolder storage;
    const GameResult run = RunGame("--headless --frames 60 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    // A file that was not written reads as empty text and fails the comparison instead of
    // dereferencing an empty optional.
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
    // The exit status does not show this: a run that logs an error can still end with 0, as the
    // next test expects.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST(GameRun, AGarbageSaveFileIsKeptAsideAndReplacedByDefaults) {
    Testing::TempFolder storage;
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the game starts.
    std::ofstream(storage.Path() / "ptddata.txt") << "{\"m_sceneData\": [garbage";
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] save file"), std::string::npos) << run.output;
    // The damaged text must survive unchanged under the new name, while the defaults take over the
    // old one.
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
    // Exceptions are off, so broken text gives a discarded value, and a dump that was not written
    // parses as null. Neither is an object, and the assertion below stops the test before any
    // field is read.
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
    // Well-formed JSON, but an object where the script has to be an array, so it is the content
    // and not the syntax that is refused.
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
        // The storage option comes last, so even a refused start is pointed at the temporary
        // folder and not at a player's saves.
        const GameResult run = RunGame(c.args + " --storage " + storage.Path().string());
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
        // A refused script must be reported as such, without a message about the first scene that
        // would hide the real cause.
        if (c.args.find("--script") != std::string::npos) {
            EXPECT_EQ(run.output.find("first scene"), std::string::npos) << run.output;
        }
    }
}

TEST(GameRun, StatsReportTheFrameTimesOnQuit) {
    Testing::TempFolder storage;
    const auto report = storage.Path() / "stats.json";
    const GameResult run = RunGame("--headless --frames 30 --storage " + storage.Path().string() + " --stats " +
                                   report.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // Empty text does not parse either, so a report that was not written ends at the assertion
    // below.
    const auto j = nlohmann::json::parse(Platform::ReadFileText(report).value_or(""), nullptr, false);
    ASSERT_TRUE(j.is_object()) << "no report";
    EXPECT_EQ(j["frames"], 30);
    EXPECT_EQ(j["drawn_frames"], 0) << "headless frames are drawn only for pictures";
    for (const char* series : {"frame_ms", "update_ms", "draw_ms", "present_ms", "draw_calls"}) {
        // All five series must be there, even the drawing ones of a run that drew no frame.
        ASSERT_TRUE(j[series].is_object()) << series;
        const double median = j[series]["median"], p95 = j[series]["p95"], p99 = j[series]["p99"],
                     worst = j[series]["worst"];
        // Equality is allowed, since a series may hold the same value throughout.
        EXPECT_LE(median, p95) << series;
        EXPECT_LE(p95, p99) << series;
        EXPECT_LE(p99, worst) << series;
    }
    EXPECT_GT(j["frame_ms"]["worst"].get<double>(), 0);
    // A loose floor: it shows that a real figure was measured without tying the test to a machine.
    EXPECT_GT(j["peak_resident_mb"].get<double>(), 1);
    // No partial file may stay beside the finished report.
    EXPECT_FALSE(std::filesystem::exists(report.string() + ".part"));
}

TEST(GameRun, AnUnwritableStatsFileIsOneErrorLine) {
    Testing::TempFolder storage;
    const GameResult run = RunGame("--headless --frames 3 --storage " + storage.Path().string() +
                                   " --stats " + (storage.Path() / "no/such/folder/stats.json").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] the frame-time report could not be written"), std::string::npos) << run.output;
}

TEST(GameRun, ANumberOutOfRangeInTheSaveFileKeepsEverySavedScene) {
    Testing::TempFolder storage;
    // 1e39 is valid JSON and fits a double, but it is beyond the largest float, about 3.4e38. One
    // such value must cost only itself: the file is not set aside as garbage is, and the popsicle
    // scene is still there when the game saves again.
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
    // JSON has no way to write infinity, and a writer may put null in its place, so this catches
    // an out-of-range volume that was carried through to the save.
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;
}

TEST(GameRun, APipeAsTheSaveFileIsSetAsideWithoutWaiting) {
    Testing::TempFolder storage;
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a game that simply opened its save file would hang this test.
    ASSERT_EQ(::mkfifo((storage.Path() / "ptddata.txt").c_str(), 0644), 0);
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("is not a regular file"), std::string::npos) << run.output;
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
}

TEST(GameRun, ARelativeStorageFolderIsTakenFromWhereTheGameStarts) {
    Testing::TempFolder where;
    // The change of folder happens in the shell that `system` starts, so the test process stays
    // where it is.
    const std::string command = "cd " + where.Path().string() + " && " + PAVREL_GAME_BINARY +
                                " --headless --frames 5 --storage saves >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(where.Path() / "saves" / "ptddata.txt"));
    // A second `saves` inside the first would mean that the relative path had been resolved again
    // from within the storage folder.
    EXPECT_FALSE(std::filesystem::exists(where.Path() / "saves" / "saves"));
}

TEST(GameRun, ASecondGameOnOneStorageFolderSaysSoAndStops) {
    Testing::TempFolder storage;
    std::string error;
    // The test itself plays the first game: the lock is held for as long as `held` lives, which is
    // past the end of the run below.
    const auto held = Platform::StorageLock::Take(storage.Path(), error);
    ASSERT_TRUE(held) << error;
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("another game is running on the storage folder"), std::string::npos) << run.output;
    // The refusal has to come before anything is saved, or the second game could overwrite the
    // first one's progress.
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "ptddata.txt"));
}

TEST(GameRun, AStartClearsTheTemporariesOfAKilledGame) {
    Testing::TempFolder storage;
    // Half a save under a temporary name, as left by a game that died while writing. It must be
    // deleted and not taken for a save, so the run ends with the defaults.
    std::ofstream(storage.Path() / ".ptddata.txt.999999-3.tmp") << "{\"m_sceneData\":[{\"m_sce";
    const GameResult run = RunGame("--headless --frames 5 --storage " + storage.Path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / ".ptddata.txt.999999-3.tmp"));
    EXPECT_EQ(Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or(""), kDefaults);
}
