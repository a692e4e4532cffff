/*
 * Plays gallery scenes inside the test process, taps their nodes and checks what is left behind:
 * the index, the picture folders, the log, the save file and the sound. Pictures that should
 * already exist are added before LoadGallery. A capture is listed at the tap but its file comes
 * later, so tests call FinishCaptures before they look at files. The last test runs the frames
 * itself, because it has to keep the sound file in step with the game.
 */
#include <regex>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "platform/device/DesktopPermissionService.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "tests/common/StrictPng.h"
#include "tests/gallery/GalleryPlay.h"

using GalleryTesting::GalleryPlay;

namespace {
class Capture : public GalleryPlay {};

TEST_F(Capture, AFirstStartMakesAnEmptyIndexAndTheFolder) {
    LoadGallery("studio");
    // Compares the whole text, so an extra key or entry in the new index would fail too.
    EXPECT_EQ(Index().dump(), R"({"m_galleryImageData":[]})");
    EXPECT_TRUE(std::filesystem::is_directory(Screenshots()));
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Info, "in game gallery data doesnt exist, create new"));
}

TEST_F(Capture, ATapStoresThePictureAndListsItLastWithItsOffset) {
    // With one picture there from the start, the new one must come at position 1.
    AddPicture("older.png", 8, 8, 90);
    LoadGallery("studio");
    TapNode("Canvas/Main/camera");
    // listed before the file exists
    ASSERT_EQ(Index()["m_galleryImageData"].size(), 2u);
    FinishCaptures();
    const nlohmann::json index = Index();
    const auto& last = index["m_galleryImageData"][1];
    EXPECT_EQ(last["m_thumbPos"].dump(), R"({"x":12,"y":-34})");
    const std::string name = last["m_fileName"];
    // The stamp goes no finer than two-digit fields, so the pattern also allows a number such as
    // "-1" before ".png" for names that would otherwise be equal.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d+-\d+-\d{4}_\d+-\d\d-\d\d_[AP]M(-\d+)?\.png)")))
        << name;
    const auto bytes = Platform::ReadFileBytes(Screenshots() / name);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(Testing::ReadsStrictly(*bytes));
    const auto png = Platform::DecodePng(bytes->data(), bytes->size());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, kWidth);
    EXPECT_EQ(png->height, kHeight);
}

TEST_F(Capture, ASecondTapWithinASecondStoresNothingAndOneAfterItStoresANewPicture) {
    LoadGallery("studio");
    TapNode("Canvas/Main/camera");
    // At 60 frames a second 30 frames are half a second, so the next tap is refused. The 40
    // further on bring the distance to the first capture to at least 70 frames, more than a
    // second.
    RunFrames(30);
    TapNode("Canvas/Main/camera");
    FinishCaptures();
    // A refused tap must leave neither an entry nor a file, so both are counted.
    EXPECT_EQ(Index()["m_galleryImageData"].size(), 1u);
    EXPECT_EQ(PngCount(Screenshots()), 1u);
    RunFrames(40);
    TapNode("Canvas/Main/camera");
    FinishCaptures();
    // game time runs ahead of the clock here: the second picture still gets a name of its own
    const nlohmann::json index = Index();
    const auto& images = index["m_galleryImageData"];
    ASSERT_EQ(images.size(), 2u);
    EXPECT_NE(images[0]["m_fileName"], images[1]["m_fileName"]);
    EXPECT_EQ(PngCount(Screenshots()), 2u);
}

TEST_F(Capture, BeyondTheCapTheOldestPictureGoesFromTheIndexAndTheFolder) {
    // p0 to p9 fill the gallery to its cap of 10, in shades from 0 to 180. The capture would be
    // the eleventh, so p0 goes and p1 moves to the front.
    for (int i = 0; i < 10; ++i) AddPicture("p" + std::to_string(i) + ".png", 8, 8, uint8_t(20 * i));
    LoadGallery("studio");
    TapNode("Canvas/Main/camera");
    FinishCaptures();
    const nlohmann::json index = Index();
    const auto& images = index["m_galleryImageData"];
    ASSERT_EQ(images.size(), 10u);
    EXPECT_EQ(images[0]["m_fileName"], "p1.png");
    EXPECT_FALSE(std::filesystem::exists(Screenshots() / "p0.png"));
    EXPECT_TRUE(std::filesystem::exists(Screenshots() / "p1.png"));
}

TEST_F(Capture, TheRegistrysSaveOfAllFilesLeavesTheIndexAlone) {
    AddPicture("kept.png", 8, 8, 50);
    LoadGallery("studio");
    // With the index removed after loading, any later write of it would bring the file back, so
    // its absence at the end shows that the save left it out.
    std::filesystem::remove(m_storage.Path() / "ingamegallery.txt");
    TapNode("Canvas/Main/door");  // leaving saves every file
    RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(m_storage.Path() / "ingamegallery.txt"));
}

TEST_F(Capture, DeviceModeSavesToThePicturesFolderUnderARandomName) {
    LoadGallery("studio");
    TapNode("Canvas/Main/photo");
    FinishCaptures();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(m_pictures.Path()))
        names.push_back(e.path().filename());
    // Counts every entry in the folder, so a leftover temporary file would fail here as well.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        names[0], std::regex("treat_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png")))
        << names[0];
    const auto bytes = Platform::ReadFileBytes(m_pictures.Path() / names[0]);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(Testing::ReadsStrictly(*bytes));
    // the in-game gallery is not touched
    EXPECT_EQ(Index()["m_galleryImageData"].size(), 0u);
}

TEST_F(Capture, DeviceModeWithoutPermissionAsksAndWritesNothing) {
    // Takes the place of the fixture's service, with storage denied. The member keeps it alive
    // while it is the current one. "photos" does not exist beforehand, so the last check also
    // shows that no folder was made.
    m_permissions = std::make_unique<Platform::DesktopPermissionService>(m_pictures.Path() / "photos", true);
    Platform::PermissionService::SetCurrent(m_permissions.get());
    LoadGallery("studio");
    TapNode("Canvas/Main/photo");
    FinishCaptures();
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "the permission \"Storage\" was refused"));
    EXPECT_FALSE(LogHas(Platform::LogLevel::Warning, "no storage permission")) << "one warning line says it all";
    EXPECT_FALSE(std::filesystem::exists(m_pictures.Path() / "photos"));
}

TEST_F(Capture, TheNavigatorLeavesWithItsSoundAndTheSceneIsSavedOnTheWay) {
    LoadGallery("studio");
    TapNode("Canvas/Main/door");
    RunFrames(2);
    EXPECT_EQ(m_engine->ActiveScene().Name(), "menu");
    auto* sfx = Pavrel::Core::PavrelEngine::Instance()
                    ->GetSystem<Pavrel::Audio::AudioSystem>()
                    ->GetManager<Pavrel::Audio::SfxManager>();
    EXPECT_TRUE(sfx->IsSoundPlaying("whoosh"));
    // only the first matching record acts
    EXPECT_FALSE(sfx->IsSoundPlaying("nope"));
    EXPECT_FALSE(LogHas(Platform::LogLevel::Error, "nowhere"));
    // A missing save file is read as an empty object, so the checks below fail with a message
    // instead of the parser throwing.
    const auto saved =
        nlohmann::json::parse(Platform::ReadFileText(m_storage.Path() / "ptddata.txt").value_or("{}"));
    // The quotes make this match the whole string "studio", not a part of a longer one.
    EXPECT_NE(saved.dump().find("\"studio\""), std::string::npos);
    EXPECT_NE(saved.dump().find("cookie"), std::string::npos);
}
}  // namespace

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Wav.h"

namespace {
class NavigatorSound : public GalleryPlay {};

// What the player hears: the navigator's sound is mixed into the file output in
// the frames after the next scene has loaded.
TEST_F(NavigatorSound, TheSoundGoesOnAcrossTheSceneChange) {
    LoadGallery("studio");
    Testing::TempFolder out;
    const auto wavFile = out.Path() / "out.wav";
    int changedAt = -1;
    {
        // The output lives only in this block, so it is closed before the file is read back.
        auto output = Platform::AudioOutput::OpenFile(wavFile);
        const Platform::Vec3 door = NodeAt("Canvas/Main/door").GetRect().Position();
        const float dt = 1.0f / 60.0f;
        for (int frame = 0; frame < 40; ++frame) {
            // Press and release go into separate frames, 1 and 2, after one frame without input.
            if (frame == 1)
                m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Down, 0, {door.x, door.y}});
            if (frame == 2)
                m_engine->GetInput().PushPointer({Platform::RawPointer::Type::Up, 0, {door.x, door.y}});
            m_engine->RunFrame(dt);
            // Each game frame is followed by the same length of sound, so frame n of the game is
            // also the n-th stretch of samples in the file. The sums below depend on this.
            output->EndFrame(dt);
            // Keeps only the first frame in which the menu is active.
            if (changedAt < 0 && m_engine->ActiveScene().Name() == "menu") changedAt = frame;
        }
    }
    // Also fails when the scene never changed, as changedAt is then still -1.
    ASSERT_GT(changedAt, 0);
    const auto bytes = Platform::ReadFileBytes(wavFile);
    ASSERT_TRUE(bytes);
    const auto wav = Platform::DecodeWav(bytes->data(), bytes->size());
    ASSERT_TRUE(wav);
    // 800 frames of samples per 1/60 s at 48 kHz
    const size_t perFrame = size_t(wav->sampleRate / 60 * wav->channels);
    double after = 0.0;
    // Covers five frames, starting one after the change. With changedAt 3 and 1600 values a frame
    // (800 in stereo) that is 6400 up to 14400; the size check stops it at the end of a shorter
    // file.
    for (size_t i = (size_t(changedAt) + 1) * perFrame;
         i < (size_t(changedAt) + 6) * perFrame && i < wav->samples.size(); ++i)
        after += std::abs(double(wav->samples[i]));
    // Absolute values cannot cancel out, so the sum is 0 only if every sample in the stretch is
    // silent.
    EXPECT_GT(after, 0.0);
}
}  // namespace
