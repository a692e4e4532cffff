// A feed with 8 banner icons downloaded from a loopback server while the game
// runs frames: the whole download and refresh, and the longest frame meanwhile
// beside a frame without a download.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/Registration.h"
#include "core/PavrelEngine.h"
#include "platform/Engine.h"
#include "platform/formats/Png.h"
#include "platform/net/CurlHttp.h"
#include "platform/support/Log.h"
#include "promo/crosspromo/CrossPromoManager.h"

namespace {
namespace fs = std::filesystem;
// Eight icons are app0.png to app7.png; the check for the stored file after the loop names the
// last of them, so the two change together.
constexpr int kIcons = 8;
// Ends an iteration whose download never finishes: with the 500 microsecond sleep per frame, 20000
// frames take at least 10 seconds.
constexpr int kMaxFrames = 20000;

// Fills all four channels, alpha included, with one value per icon: 40 for i = 0 up to 180 for i =
// 7, so no two icons have the same pixels.
std::string Icon(int i) {
    std::vector<uint8_t> rgba(128 * 128 * 4, uint8_t(40 + i * 20));
    auto png = Platform::EncodePng(rgba.data(), 128, 128, Platform::PngPixels::Rgba);
    return {png.begin(), png.end()};
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A content folder like the game's, whose feed address is the loopback server.
fs::path MakeContent(const std::string& feedUrl) {
    // The folder name is fixed, so what an earlier run left is removed first; an existing link
    // would make create_directory_symlink throw.
    const fs::path root = fs::temp_directory_path() / "pavrel-feed-bench";
    fs::remove_all(root);
    fs::create_directories(root / "templates");
    fs::create_directories(root / "scenes");
    // The sprites are linked instead of copied. Removing the folder later deletes the link and not
    // the sprites behind it.
    fs::create_directory_symlink(fs::path(PAVREL_CONTENT_DIR) / "sprites", root / "sprites");
    // The templates are real copies because one of them is rewritten below; writing through a link
    // would change the game's own file.
    for (const auto& entry : fs::directory_iterator(fs::path(PAVREL_CONTENT_DIR) / "templates"))
        fs::copy_file(entry.path(), root / "templates" / entry.path().filename());
    std::string promo = ReadText(root / "templates" / "CrossPromo.json");
    const std::string authored = "https://feed.sweet-treats.invalid/crosspromo/android.json";
    // The template must hold this exact address: if find returns npos, replace throws
    // std::out_of_range.
    promo.replace(promo.find(authored), authored.size(), feedUrl);
    std::ofstream(root / "templates" / "CrossPromo.json", std::ios::trunc) << promo;
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the engine is pointed at the folder.
    std::ofstream(root / "scenes" / "build.json") << R"({ "scenes": ["promo"] })";
    std::ofstream(root / "scenes" / "promo.json")
        << R"({ "scene": "promo", "include": ["engine_root"], "nodes": [ { "name": "Canvas" } ] })";
    return root;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_FeedWithEightIcons(benchmark::State& state) {
    App::RegisterAllBehaviours();
    httplib::Server server;
    // The system picks a free port, and binding comes first because the feed and the icon
    // addresses need the number.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    std::string feed = R"({"banners":[)";
    for (int i = 0; i < kIcons; ++i) {
        const std::string path = "/icons/app" + std::to_string(i) + ".png";
        // Each handler keeps its own PNG, encoded once here, so encoding is not part of the
        // measured time.
        server.Get(path, [png = Icon(i)](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
        });
        feed += (i ? "," : "") + std::string(R"({"img":")") + base + path +
                R"(","url":"https://apps.example/)" + std::to_string(i) + R"("})";
    }
    feed += R"(],"popups":[]})";
    // The feed is captured by reference, so the string must live until the server has stopped and
    // its thread is joined.
    server.Get("/feed.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(feed, "application/json");
    });
    const fs::path content = MakeContent(base + "/feed.json");
    const fs::path storage = fs::temp_directory_path() / "pavrel-feed-bench-storage";

    double worstFrame = 0, worstQuiet = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, a file left by the previous iteration could satisfy the check for the last
        // icon.
        fs::remove_all(storage);
        Platform::EngineOptions options{content, storage, {540, 960}};
        Platform::Engine engine(options);
        Platform::CurlHttp http(engine);
        engine.LoadSceneNow("promo");
        state.ResumeTiming();
        // frames as the game runs them, from the one that starts the download
        auto* manager = Pavrel::Core::PavrelEngine::Instance()->GetSystem<CrossPromo::CrossPromoManager>();
        // The first frame runs unasked; a manager that is not yet downloading would otherwise end
        // the loop before any frame.
        for (int f = 0; f < kMaxFrames && (f == 0 || manager->IsDownloading()); ++f) {
            const double start = Seconds();
            engine.RunFrame(1.0f / 60.0f);
            // Measured before the sleep, which counts in the benchmark's time but not in the
            // longest frame.
            worstFrame = std::max(worstFrame, Seconds() - start);
            // the rest of a frame's time goes to drawing and presenting
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        state.PauseTiming();
        // One second of game time on the same engine, with the clock paused, as the measure to
        // compare the download frames with.
        for (int f = 0; f < 60; ++f) {
            const double start = Seconds();
            engine.RunFrame(1.0f / 60.0f);
            worstQuiet = std::max(worstQuiet, Seconds() - start);
        }
        if (!fs::exists(storage / "crosspromo" / "app7.png")) {
            state.SkipWithError("the icons were not stored");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = worstFrame * 1000;
    state.counters["longest_quiet_frame_ms"] = worstQuiet * 1000;
    // Stopping makes the listening call return; joining first would wait forever.
    server.stop();
    serving.join();
    fs::remove_all(content);
    fs::remove_all(storage);
}
// A fixed number of iterations, since a maximum tends to grow with the number of frames it is
// taken over.
BENCHMARK(BM_FeedWithEightIcons)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
