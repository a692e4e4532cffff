// The photo corner (tests/data/gallery/scenes/photo_corner.json) played by the game
// itself, headless, from input scripts: its buttons are tappables sending the
// capture, photo and leave events. Results are read from the storage folder, the
// pictures folder, the tree dump and the sound written to a file.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"
#include "tests/platform/audio/AudioTestKit.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// the game's own screen size when no --size is given
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kPhotoName = "treat_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png";

class PhotoCorner : public ::testing::Test {
protected:
    void SetUp() override { Testing::AcceptPrivacyPolicy(m_storage.Path()); }

    // One run of `frames` frames played by tests/data/gallery/scripts/<script>.json.
    Testing::ProgramResult Play(const std::string& script, int frames, const std::string& extra = "") const {
        const fs::path data = fs::path(PAVREL_TEST_DATA) / "gallery";
        return Testing::RunProgram(std::string("SDL_AUDIODRIVER=dummy ") + PAVREL_GAME_BINARY +
                                   " --headless --seed 1 --frames " + std::to_string(frames) + " --storage " +
                                   m_storage.Path().string() + " --scene-file " +
                                   (data / "scenes/photo_corner.json").string() + " --script " +
                                   (data / "scripts" / (script + ".json")).string() + " " + extra);
    }
    static void ExpectClean(const Testing::ProgramResult& run) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    }
    static json ReadJson(const fs::path& file) {
        return json::parse(Platform::ReadFileText(file).value_or("null"), nullptr, false);
    }
    json Index() const { return ReadJson(m_storage.Path() / "ingamegallery.txt"); }
    fs::path Screenshots() const { return m_storage.Path() / "screenshot"; }
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename());
        return names;
    }
    static Platform::PngImage ReadPng(const fs::path& file) {
        const auto bytes = Platform::ReadFileBytes(file);
        auto png = bytes ? Platform::DecodePng(bytes->data(), bytes->size()) : std::nullopt;
        EXPECT_TRUE(png) << file << " is not a PNG";
        return png.value_or(Platform::PngImage{});
    }

    Testing::TempFolder m_storage;
    Testing::TempFolder m_out;
};

// ---- the in-game gallery ----

// Taps at frames 10 and 40 (half a second later, refused); 80 frames cover only those two.
TEST_F(PhotoCorner,
       ATapCapturesIntoTheGalleryListedLastWithItsOffsetAndASecondTapWithinASecondStoresNothing) {
    // a picture taken on an earlier day
    const std::vector<uint8_t> grey(8 * 8 * 3, 90);
    const auto older = Platform::EncodePng(grey.data(), 8, 8, Platform::PngPixels::Rgb);
    Testing::WriteFile(Screenshots() / "older.png", older);
    Testing::WriteText(m_storage.Path() / "ingamegallery.txt",
                       R"({"m_galleryImageData":[{"m_fileName":"older.png","m_thumbPos":{"x":0,"y":0}}]})");

    ExpectClean(Play("capture_taps", 70));

    const json index = Index();
    const json& images = index["m_galleryImageData"];
    ASSERT_EQ(images.size(), 2u) << index.dump();
    EXPECT_EQ(images[0]["m_fileName"], "older.png");
    EXPECT_EQ(images[1]["m_thumbPos"].dump(), R"({"x":12,"y":-34})");
    const std::string name = images[1]["m_fileName"];
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d+-\d+-\d{4}_\d+-\d\d-\d\d_[AP]M(-\d+)?\.png)")))
        << name;
    EXPECT_EQ(Names(Screenshots()).size(), 2u);
    const Platform::PngImage png = ReadPng(Screenshots() / name);
    EXPECT_EQ(png.width, kWidth);
    EXPECT_EQ(png.height, kHeight);
}

TEST_F(PhotoCorner, ATapMoreThanASecondAfterTheLastCaptureStoresAPictureOfItsOwn) {
    ExpectClean(Play("capture_taps", 100));
    const json index = Index();
    const json& images = index["m_galleryImageData"];
    ASSERT_EQ(images.size(), 2u) << index.dump();
    EXPECT_NE(images[0]["m_fileName"], images[1]["m_fileName"]);
    for (const json& image : images)
        EXPECT_TRUE(fs::exists(Screenshots() / image["m_fileName"].get<std::string>()));
    EXPECT_EQ(Names(Screenshots()).size(), 2u);
}

// ---- the device's pictures folder ----

// The run ends a few frames after the tap at frame 10: the picture must be kept all the same.
TEST_F(PhotoCorner, DeviceModeKeepsThePictureInThePicturesFolderUnderAPrefixAndARandomIdentifier) {
    const fs::path pictures = m_out.Path() / "Sweet Treats";
    ExpectClean(Play("photo_tap", 14, "--pictures \"" + pictures.string() + "\""));
    const std::vector<std::string> names = Names(pictures);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(kPhotoName))) << names[0];
    const Platform::PngImage png = ReadPng(pictures / names[0]);
    EXPECT_EQ(png.width, kWidth);
    EXPECT_EQ(png.height, kHeight);
    // the in-game gallery is not touched
    EXPECT_EQ(Index()["m_galleryImageData"].size(), 0u);
    EXPECT_TRUE(Names(Screenshots()).empty());
}

TEST_F(PhotoCorner, DeviceModeWithStorageDeniedLogsTheRequestAndWritesNothing) {
    const fs::path pictures = m_out.Path() / "Sweet Treats";
    const Testing::ProgramResult run =
        Play("photo_tap", 60, "--deny-storage --pictures \"" + pictures.string() + "\"");
    ExpectClean(run);
    EXPECT_NE(
        run.output.find("[warning] the permission \"Storage\" was refused: storage is denied for this run"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[warning] no storage permission"), std::string::npos)
        << "one warning line says it all:\n" << run.output;
    EXPECT_FALSE(fs::exists(pictures)) << "not even the folder";
    EXPECT_EQ(Index()["m_galleryImageData"].size(), 0u);
}

// ---- leaving the scene ----

struct LeaveCase {
    const char* script;
    const char* sceneAtTheEnd;
    bool saved;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.script; }

class Leaving : public PhotoCorner, public ::testing::WithParamInterface<LeaveCase> {};

// Each script bites the cookie at frame 10 (its tap step is its state); the
// leaving ones then tap a door at frame 20.
TEST_P(Leaving, TheScenesStateIsSavedOnTheWayOutAndOnlyThen) {
    const fs::path dump = m_out.Path() / "tree.json";
    ExpectClean(Play(GetParam().script, 40, "--dump " + dump.string()));
    EXPECT_EQ(ReadJson(dump)["scene"], GetParam().sceneAtTheEnd);
    const json save = ReadJson(m_storage.Path() / "ptddata.txt");
    ASSERT_TRUE(save.is_object());
    const json& scenes = save["m_sceneData"];
    ASSERT_EQ(scenes.size(), GetParam().saved ? 1u : 0u) << save.dump();
    if (!GetParam().saved) return;
    EXPECT_EQ(scenes[0]["m_sceneId"], "photo_corner");
    const json& cookie = scenes[0]["m_saveables"][0];
    EXPECT_EQ(cookie["id"], "cookie");
    EXPECT_NE(cookie["kv"].dump().find(R"({"k":"tap_idx0","v":"1"})"), std::string::npos) << cookie.dump();
}

INSTANTIATE_TEST_SUITE_P(Scripts, Leaving,
                         ::testing::Values(LeaveCase{"leave", "menu", true},
                                           LeaveCase{"leave_quietly", "menu", true},
                                           LeaveCase{"bite_cookie", "photo_corner", false}),
                         [](const auto& info) { return std::string(info.param.script); });

// The two doors lead to the menu alike, one with a whoosh: what the two runs'
// sound files differ by is that whoosh, and it goes on after the menu is in.
TEST_F(PhotoCorner, TheNavigatorsSoundIsHeardAcrossTheSceneChange) {
    constexpr int kTapUp = 21;
    constexpr int kChanged = kTapUp + 2;
    const fs::path dump = m_out.Path() / "tree.json";
    ExpectClean(Play("leave", kChanged, "--dump " + dump.string()));
    ASSERT_EQ(ReadJson(dump)["scene"], "menu") << "the menu is in by frame " << kChanged;

    std::vector<Platform::WavData> wavs;
    for (const char* script : {"leave", "leave_quietly"}) {
        const fs::path wav = m_out.Path() / (std::string(script) + ".wav");
        ExpectClean(Play(script, 60, "--audio-out " + wav.string()));
        wavs.push_back(Testing::ReadWav(wav));
    }
    ASSERT_EQ(wavs[0].samples.size(), wavs[1].samples.size());
    const size_t perFrame = size_t(wavs[0].sampleRate / 60 * wavs[0].channels);
    const auto difference = [&](size_t fromFrame, size_t toFrame) {
        double sum = 0.0;
        for (size_t i = fromFrame * perFrame; i < toFrame * perFrame && i < wavs[0].samples.size(); ++i)
            sum += std::abs(double(wavs[0].samples[i]) - double(wavs[1].samples[i]));
        return sum / double((toFrame - fromFrame) * perFrame) / 32768.0;
    };
    EXPECT_EQ(difference(0, kTapUp - 1), 0.0) << "the runs sound alike until a door is tapped";
    EXPECT_GT(difference(kChanged, kChanged + 10), 0.01) << "the whoosh plays on in the menu";
}

}  // namespace
