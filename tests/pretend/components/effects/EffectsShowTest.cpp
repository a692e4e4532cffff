// EffectsShow.json played by the game itself: a scripted tap on "go" starts one
// controller of each type at frame 10, a tap on "stop" at frame 200 lets the
// looping twinkles run out. Seeded, so the pixels repeat.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "tests/common/GoldenImage.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {

// The approved images are compared at this size, so a change here needs new golden files.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Runs the game binary as a separate program instead of an engine inside the test, so results come
// back only through its exit status, its output and the files it writes.
class EffectsShow : public ::testing::Test {
protected:
    static std::filesystem::path Data(const std::string& relative) {
        return std::filesystem::path(PAVREL_TEST_DATA) / "pretend" / relative;
    }
    // The privacy policy is accepted in the storage folder before the program starts, as its
    // prompt would otherwise cover the scene. The extra options go last on the command line.
    Testing::ProgramResult Play(int frames, const std::string& extra) const {
        Testing::AcceptPrivacyPolicy(m_storage.Path());
        return Testing::RunProgram(
            std::string(PAVREL_GAME_BINARY) + " --headless --seed 7 --size " + std::to_string(kWidth) + "x" +
            std::to_string(kHeight) + " --scene-file " + Data("scenes/EffectsShow.json").string() +
            " --script " + Data("scripts/effects_show.json").string() + " --frames " +
            std::to_string(frames) + " --storage " + m_storage.Path().string() + " " + extra);
    }

    // Serves as the game's storage and also receives the screenshot and the tree dump.
    Testing::TempFolder m_storage;
};

// The name is both the golden file's name and the test's suffix, so it must be unique and hold
// only letters, digits and underscores. With the tap at frame 10, 40 frames show 30 frames of
// effect and 90 show 80.
struct Moment {
    const char* name;
    int frames;
};
void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class EffectsMoment : public EffectsShow, public ::testing::WithParamInterface<Moment> {};

TEST_P(EffectsMoment, LooksAsApproved) {
    const auto shot = m_storage.Path() / "shot.png";
    const Testing::ProgramResult run = Play(GetParam().frames, "--screenshot " + shot.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // Checked before the picture, so a run that logged errors shows its output and not just
    // differing pixels.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const auto bytes = Platform::ReadFileBytes(shot);
    ASSERT_TRUE(bytes) << run.output;
    const auto frame = Platform::DecodePng(bytes->data(), bytes->size());
    ASSERT_TRUE(frame);
    const auto golden = Data("golden/" + std::string(GetParam().name) + ".png");
    // In update mode the golden has just been written from this very frame; skipping keeps that
    // from counting as a passed comparison.
    if (Testing::UpdateGolden(golden, frame->rgba, frame->width, frame->height))
        GTEST_SKIP() << "wrote " << golden;
    EXPECT_TRUE(Testing::MatchesGolden(frame->rgba, frame->width, frame->height, golden, GetParam().name));
}

// Half a second after the tap every effect is under way; at 1.3 s the first
// splashes fall back, the spread stars fly past their edges and confetti sways.
INSTANTIATE_TEST_SUITE_P(Effects, EffectsMoment,
                         ::testing::Values(Moment{"effects_start", 40}, Moment{"effects_flight", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsShow, EveryEffectEndsWithItsParticlesIdleAndReportsDoneOnce) {
    const auto dump = m_storage.Path() / "tree.json";
    // 800 frames leave 600 after the stop tap at frame 200 for the looping effect to run out.
    const Testing::ProgramResult run = Play(800, "--dump " + dump.string());
    ASSERT_EQ(run.status, 0) << run.output;
    size_t done = 0;
    for (size_t at = run.output.find("PARTICLE DONE"); at != std::string::npos;
         at = run.output.find("PARTICLE DONE", at + 1))
        ++done;
    EXPECT_EQ(done, 5u) << "four effects and the stopped loop, once each";

    // A missing or malformed dump becomes a JSON value that is not an object, so the assertion
    // below fails instead of an exception being thrown.
    const auto tree = nlohmann::json::parse(Platform::ReadFileText(dump).value_or("null"), nullptr, false);
    ASSERT_TRUE(tree.is_object());
    size_t particles = 0;
    for (const auto& node : tree["nodes"]) {
        const std::string path = node["path"];
        // A path ending in "/fx" is a controller's node; its particles lie one level deeper and
        // are checked further down.
        if (path.ends_with("/fx")) {
            EXPECT_FALSE(node["active"].get<bool>()) << path << " is idle";
        }
        if (path.find("/fx/particle") == std::string::npos) continue;
        ++particles;
        EXPECT_FALSE(node["active"].get<bool>()) << path;
        // Component 3 is alpha. A fade step may carry it below zero, hence not an exact
        // comparison.
        EXPECT_LE(node["image"]["color"][3].get<float>(), 0.0f) << path;
    }
    // One term per controller, 118 in all. The count also keeps the loop from passing on a tree
    // without particles.
    EXPECT_EQ(particles, 40u + 16u + 24u + 24u + 14u);
}

}  // namespace
