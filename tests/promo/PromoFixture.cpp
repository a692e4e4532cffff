/*
 * Builds a throwaway content folder from the game's real templates and runs the engine on it, with
 * storage that survives restarts within a test. A test calls MakeContent first, then optionally
 * PatchTemplate and SeedStoredFeed, and then Start, which begins a run on the result. From there
 * WaitDownloads and ChangeScene drive frames, while Stored, StorageHas and LogCount read back what
 * the game left behind. Start may be called again to act as a new launch on the same storage.
 */
#include "tests/promo/PromoFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "app/Registration.h"
#include "core/PavrelEngine.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"

namespace PromoTesting {
namespace fs = std::filesystem;

namespace {
// Binary mode keeps PNG bytes and line ends unchanged. An existing file is replaced whole, and the
// temporary stream closes it before the function returns.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A missing file reads as empty text and raises no error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the first match only. When the text is absent, the assertion fails the test, so a
// template that has changed cannot silently leave its authored value in place; it returns from
// this helper alone, and the caller runs on.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

std::string SceneText(const char* name) {
    return std::string(R"({ "scene": ")") + name +
           R"(", "include": ["engine_root"], "nodes": [ { "name": "Canvas",
             "scaler": { "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5 } } ] })";
}
}  // namespace

void PromoGame::SetUp() {
    EngineTest::SetUp();
    App::RegisterAllBehaviours();
}

// The game must be down before the base class cleans up what it runs on.
void PromoGame::TearDown() {
    Stop();
    EngineTest::TearDown();
}

void PromoGame::MakeContent(const std::string& feedUrl, int interval) {
    const fs::path built = PAVREL_CONTENT_DIR;
    const fs::path root = m_content.Path();
    // Makes repeated calls possible, since copy_file below throws on an existing target. For a
    // linked folder remove_all deletes just the link, so the built content stays whole.
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
    // These folders are used as they are, so links suffice; templates are real copies because
    // tests patch them.
    for (const char* folder : {"sprites", "sounds", "lang"})
        if (fs::exists(built / folder)) fs::create_directory_symlink(built / folder, root / folder);
    fs::create_directories(root / "templates");
    for (const auto& entry : fs::directory_iterator(built / "templates"))
        fs::copy_file(entry.path(), root / "templates" / entry.path().filename());
    std::string promo = ReadText(built / "templates" / "CrossPromo.json");
    // Replaces the android address alone; a test of the amazon one patches that itself.
    Replace(promo, "https://feed.sweet-treats.invalid/crosspromo/android.json", feedUrl);
    Replace(promo, "\"m_loadJsonInterval\": 3600", "\"m_loadJsonInterval\": " + std::to_string(interval));
    WriteText(root / "templates" / "CrossPromo.json", promo);
    // The order sets the build indices: promo is 0 and other is 1.
    WriteText(root / "scenes" / "build.json", R"({ "scenes": ["promo", "other"] })");
    WriteText(root / "scenes" / "promo.json", SceneText("promo"));
    WriteText(root / "scenes" / "other.json", SceneText("other"));
}

// Needs MakeContent to have run, or there is no text to find. Patches add up until the next
// MakeContent.
void PromoGame::PatchTemplate(std::string_view file, const std::string& from, const std::string& to) {
    const fs::path path = m_content.Path() / "templates" / file;
    std::string text = ReadText(path);
    Replace(text, from, to);
    WriteText(path, text);
}

// Link numbers run on from banners to pop-ups: with 2 banners and 1 pop-up, p0.png links to /2.
// Picture files carry the last segment of their address, which is how the game finds them without
// a download.
void PromoGame::SeedStoredFeed(int banners, int popups) {
    auto entries = [](const char* kind, int count, int first) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? "," : "") + R"({"img":"https://feed.example/)" + kind +
                    std::to_string(i) + R"(.png","url":"https://apps.example/)" + std::to_string(first + i) +
                    R"("})";
        return list;
    };
    WriteText(m_storage.Path() / "crosspromo.txt", R"({"banners":[)" + entries("b", banners, 0) +
                                                       R"(],"popups":[)" + entries("p", popups, banners) +
                                                       "]}");
    for (int i = 0; i < banners; ++i)
        WriteText(m_storage.Path() / "crosspromo" / ("b" + std::to_string(i) + ".png"), IconPng());
    for (int i = 0; i < popups; ++i)
        WriteText(m_storage.Path() / "crosspromo" / ("p" + std::to_string(i) + ".png"), IconPng());
}

void PromoGame::Start(bool withWeb) {
    Stop();
    StartEngine(m_content.Path());
    // The web client takes the engine, so it is made after it, yet before the first scene load
    // that may start a download.
    if (withWeb) m_http = std::make_unique<Platform::CurlHttp>(*m_engine, kTestTimeouts);
    ASSERT_TRUE(m_engine->LoadSceneNow("promo"));
    // This game's system switches the pop-up off as an advert; the views are
    // looked at as a build that shows adverts would show them.
    Manager().SetAdsStatus(true);
    // Matches the promo scene just loaded, so the first ChangeScene goes to the other one.
    m_otherScene = false;
    RunFrames(1);
}

void PromoGame::Stop() {
    // The client was built on the engine and has to go before it. On a first Start there is
    // neither, and the reset does nothing.
    m_http.reset();
    StopEngine();
}

int PromoGame::WaitDownloads() {
    int frames = 0;
    // A short sleep per frame gives the network real time to move; without it the 3000 frames
    // could run out before a reply arrives. Returns 0 when nothing was loading.
    for (; frames < kMaxWaitFrames && Manager().IsDownloading(); ++frames) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(Manager().IsDownloading()) << "the downloads did not end";
    return frames;
}

void PromoGame::ChangeScene() {
    m_otherScene = !m_otherScene;
    ASSERT_TRUE(m_engine->LoadScene(m_otherScene ? "other" : "promo"));
    RunFrames(1);
}

// Requires a started engine. The check is an EXPECT because the fatal kind works only in functions
// returning void.
CrossPromo::CrossPromoManager& PromoGame::Manager() const {
    auto* manager = Pavrel::Core::PavrelEngine::Instance()->GetSystem<CrossPromo::CrossPromoManager>();
    EXPECT_NE(manager, nullptr);
    return *manager;
}

Platform::Node& PromoGame::Persistent(std::string_view path) const {
    Platform::Node* node = m_engine->PersistentScene().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
}

std::string PromoGame::Stored(std::string_view file) const { return ReadText(m_storage.Path() / file); }

bool PromoGame::StorageHas(std::string_view relative) const {
    return fs::exists(m_storage.Path() / relative);
}

int PromoGame::LogCount(std::string_view fragment) const {
    int n = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds 1.
    for (const auto& line : Platform::Log::Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

std::string IconPng(int side, uint8_t red) {
    // Four bytes a pixel: 1024 bytes for the default side of 16, and 4,840,000 for 1100.
    std::vector<uint8_t> rgba(size_t(side) * size_t(side) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 1] = 120;
        rgba[i + 2] = 180;
        rgba[i + 3] = 255;
    }
    const auto png = Platform::EncodePng(rgba.data(), side, side, Platform::PngPixels::Rgba);
    return std::string(png.begin(), png.end());
}

}  // namespace PromoTesting
