#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/Files.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {

// Runs the game headless on the cake kitchen scene with `args`; true when it
// exits with status 0. Its output goes to `output`.
bool RunKitchen(const std::string& args, std::string& output) {
    const Testing::ProgramResult run =
        Testing::RunProgram(std::string(PAVREL_GAME_BINARY) + " --headless --scene-file " + PAVREL_TEST_DATA +
                            "/pretend/scenes/cake_kitchen.json " + args);
    output = run.output;
    return run.status == 0;
}

TEST(KitchenRun, AScriptedSessionIsBackInTheNextRunOfTheGame) {
    Testing::TempFolder storage;
    Testing::AcceptPrivacyPolicy(storage.Path());
    const std::string at = " --storage " + storage.Path().string();
    std::string output;
    ASSERT_TRUE(RunKitchen(
        std::string("--script ") + PAVREL_TEST_DATA + "/pretend/scenes/cake_kitchen_script.json" + at,
        output))
        << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    const auto dump = storage.Path() / "tree.json";
    ASSERT_TRUE(RunKitchen("--frames 3 --dump " + dump.string() + at, output)) << output;
    const auto tree = nlohmann::json::parse(Platform::ReadFileText(dump).value_or("null"), nullptr, false);
    ASSERT_TRUE(tree.is_object());
    std::map<std::string, nlohmann::json> nodes;
    for (const auto& node : tree["nodes"]) nodes[node["path"].get<std::string>()] = node;

    // the cherry stuck on the cake, the second one handed out, the third still in the tray
    ASSERT_TRUE(nodes.contains("Canvas/Main/cake/top/cherry_1"));
    EXPECT_EQ(nodes["Canvas/Main/cake/top/cherry_1"]["rect"]["anchoredPosition"],
              nlohmann::json::array({-60.0, 10.0}));
    EXPECT_TRUE(nodes["Canvas/Main/cake/top/cherry_1"]["active"].get<bool>());
    EXPECT_TRUE(nodes["Canvas/Main/cherry_2"]["active"].get<bool>());
    EXPECT_FALSE(nodes["Canvas/Main/cherry_3"]["active"].get<bool>());
    // glazed: the bow is on the cake; held: the pie is in the oven
    EXPECT_TRUE(nodes.contains("Canvas/Main/cake/top/bow"));
    EXPECT_TRUE(nodes.contains("Canvas/Main/oven/rack/pie"));

    const auto saved = nlohmann::json::parse(
        Platform::ReadFileText(storage.Path() / "ptddata.txt").value_or("null"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    std::string bellStep;
    for (const auto& object : saved["m_sceneData"][0]["m_saveables"])
        if (object["id"] == "bell")
            for (const auto& kv : object["kv"])
                if (kv["k"] == "tap_idx0") bellStep = kv["v"];
    EXPECT_EQ(bellStep, "2");
}

}  // namespace
