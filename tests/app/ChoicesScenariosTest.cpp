/*
 * Runs the built game as a separate headless program and checks what it leaves behind. Play starts
 * one process on the test's temporary folder, optionally with an input script, and returns the
 * parsed node tree; Saved and SaveFile read the save file from that folder. The folder lasts for
 * the whole test, so a later Play starts from the saves of the earlier ones, which the
 * choose-and-serve test depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {

using nlohmann::json;

// Scenes of tests/data/app played by the game itself, headless, from input
// scripts; the results are read from the tree dump and "ptddata.txt".
class Scenarios : public ::testing::Test {
protected:
    // Done before any run, so that the first-start policy screen stays out of the scenes.
    void SetUp() override { Testing::AcceptPrivacyPolicy(m_storage.Path()); }

    // One run of the game on this test's storage folder; the dump of its last frame.
    json Play(const std::string& scene, const std::string& script, int frames) {
        const std::string data = PAVREL_TEST_DATA "/app/";
        std::string args = "--headless --frames " + std::to_string(frames) + " --storage " +
                           m_storage.Path().string() + " --scene-file " + data + "scenes/" + scene +
                           ".json --dump " + (m_storage.Path() / "tree.json").string();
        if (!script.empty()) args += " --script " + data + "scripts/" + script + ".json";
        const Testing::ProgramResult run = Testing::RunProgram(std::string(PAVREL_GAME_BINARY) + " " + args);
        EXPECT_EQ(run.status, 0) << run.output;
        // A logged error fails the test even when the game exits with 0.
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        // A missing dump parses as JSON null and a malformed one gives a discarded value instead
        // of an exception, so the failure shows up in the checks that follow.
        return json::parse(Platform::ReadFileText(m_storage.Path() / "tree.json").value_or("null"), nullptr,
                           false);
    }
    json SaveFile() const {
        return json::parse(Platform::ReadFileText(m_storage.Path() / "ptddata.txt").value_or("null"), nullptr,
                           false);
    }
    // The value under `key` in the saved record ("m_records" or "m_processedRecords"), or "<none>".
    std::string Saved(const char* record, const std::string& key) const {
        const json file = SaveFile();
        // Covers both a missing and a malformed save file, as neither parses to an object.
        if (!file.is_object()) return "<none>";
        // A record is a list of "k"/"v" pairs, not a JSON object, hence the search. The record
        // itself must exist, because a lookup on a const json cannot add it.
        for (const json& pair : file[record]["kv"])
            if (pair["k"] == key) return pair["v"].get<std::string>();
        return "<none>";
    }
    // The result refers into the tree passed in, so a caller that keeps it must keep the tree as
    // well; X and Active read their value at once and may be given a temporary.
    static const json& NodeAt(const json& tree, const std::string& path) {
        for (const json& node : tree["nodes"])
            if (node["path"] == path) return node;
        // Static, so the reference stays valid after the return. Indexing this null value by key
        // throws, which ends the test after the failure has been recorded.
        static const json none;
        ADD_FAILURE() << "no node " << path;
        return none;
    }
    static float X(const json& tree, const std::string& path) {
        return NodeAt(tree, path)["rect"]["anchoredPosition"][0].get<float>();
    }
    static bool Active(const json& tree, const std::string& path) {
        return NodeAt(tree, path)["active"].get<bool>();
    }

    Testing::TempFolder m_storage;
};

TEST_F(Scenarios, AFlavourStripGlidesToItsLimitAndATapSendsTheNearestItemsSpriteName) {
    const json tree = Play("flavour_strip", "flavour_strip", 200);
    EXPECT_EQ(X(tree, "Canvas/Main/flavours"), -1200.0f) << "four swipes and their glides end at the limit";
    // the script taps at screen x 270 on the strip's row
    std::string nearest;
    float best = std::numeric_limits<float>::max();
    for (const json& node : tree["nodes"]) {
        const std::string path = node["path"];
        // The trailing slash leaves out the strip itself and keeps only the nodes below it.
        if (!path.starts_with("Canvas/Main/flavours/")) continue;
        const float distance = std::fabs(node["rect"]["position"][0].get<float>() - 270.0f);
        if (distance < best) {
            best = distance;
            const std::string sprite = node["image"]["sprite"];
            // Keeps the part after the last '/'. Without a slash, rfind gives npos and adding 1
            // wraps to 0, so the whole name is kept.
            nearest = sprite.substr(sprite.rfind('/') + 1);
        }
    }
    // With no item found, best is still the largest float and the test stops here instead of
    // comparing an empty name.
    ASSERT_LT(best, 200.0f);
    EXPECT_EQ(Saved("m_records", "flavour"), nearest);
}

TEST_F(Scenarios, ATrayScrollsFromItsBackgroundOrAToppingInItButNotFromOneTakenOut) {
    // This position is the yardstick for both later runs. They compare floats exactly, so the same
    // swipe has to give the same result in every run.
    const float background = X(Play("tray", "tray_background", 120), "Canvas/Main/tray");
    EXPECT_GT(background, 100.0f) << "a swipe to the right of 150 pixels and its glide";
    EXPECT_LE(background, 400.0f);

    EXPECT_EQ(X(Play("tray", "tray_topping", 120), "Canvas/Main/tray"), background)
        << "a topping still in the tray scrolls it as its background does";

    const json out = Play("tray", "tray_taken_out", 200);
    EXPECT_EQ(X(out, "Canvas/Main/tray"), background)
        << "the taken-out star's swipe and a tap on the background add nothing";
    // Refers into out, which is why that dump is kept in a variable and not passed as a temporary.
    const json& star = NodeAt(out, "Canvas/Main/star");
    EXPECT_GT(star["rect"]["position"][0].get<float>(), 300.0f) << "the star itself was dragged";
}

// One input script and which of the two views should be showing when it ends.
struct ScreenCase {
    const char* script;
    bool aShown, bShown;
};
class ScreenScenarios : public Scenarios, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenScenarios, NavigatorTapsSwitchViewsAndATapDuringASwitchIsRefused) {
    const ScreenCase& c = GetParam();
    const json tree = Play("screens", c.script, 120);
    EXPECT_EQ(Active(tree, "Canvas/A"), c.aShown);
    EXPECT_EQ(Active(tree, "Canvas/B"), c.bShown);
    EXPECT_EQ(Active(tree, "Canvas/B_badge"), c.bShown);
    // Checked in both cases: even when the run ends on A, B was shown on the way and its panel
    // keeps the scale its tween left.
    EXPECT_EQ(NodeAt(tree, "Canvas/B/panel")["rect"]["localScale"][0].get<float>(), 2.0f)
        << "B's show tween played";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScreenScenarios,
                         ::testing::Values(ScreenCase{"screens_refused", false, true},
                                           ScreenCase{"screens_switched", true, false}),
                         [](const auto& info) { return std::string(info.param.script); });

TEST_F(Scenarios, AChoiceMadeInOneSceneIsReadInAnotherAndAOnceEverThresholdFiresOnlyOnce) {
    // The first run only makes the choices; the two "serve" runs have no script and depend on what
    // this one saved.
    Play("choose", "choose", 60);
    EXPECT_EQ(Saved("m_records", "stars"), "5");
    EXPECT_EQ(Saved("m_records", "flavour"), "flavour_mint");

    json tree = Play("serve", "", 10);
    EXPECT_TRUE(Active(tree, "Canvas/Main/cups/mint")) << "the flavour chosen earlier";
    EXPECT_FALSE(Active(tree, "Canvas/Main/cups/plain"));
    // Firing hides the medal and records the handled value 5. The next run loads the scene afresh
    // with the medal showing, and it stays so because the threshold is already recorded.
    EXPECT_FALSE(Active(tree, "Canvas/Main/medal")) << "five stars fired";
    EXPECT_EQ(Saved("m_processedRecords", "stars"), "5");

    tree = Play("serve", "", 10);
    EXPECT_TRUE(Active(tree, "Canvas/Main/medal")) << "not again in a later run";
    EXPECT_EQ(SaveFile()["m_processedRecords"]["kv"].size(), 1u);
}

TEST_F(Scenarios, APuzzleOfThreeTappablesSolvedInAnyOrderSendsItsEventOnce) {
    const json tree = Play("puzzle", "puzzle", 60);
    EXPECT_FALSE(Active(tree, "Canvas/Main/door"));
    // The hidden door alone could not tell one sending from two, so the saved value is checked as
    // well.
    EXPECT_EQ(Saved("m_records", "solved"), "1") << "solved again later in the run, but sent once";
}

}  // namespace
