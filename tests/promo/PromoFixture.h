#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/CurlHttp.h"
#include "platform/net/Http.h"
#include "platform/scene/Node.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "tests/common/TestEngine.h"

namespace PromoTesting {

// An opaque square picture as PNG bytes.
std::string IconPng(int side = 16, uint8_t red = 200);

// The game's own system templates on a small content folder of two plain
// scenes, with the feed address and interval of the test's choice.
class PromoGame : public Testing::EngineTest {
protected:
    // web time-outs short enough for a stalled server to be given up quickly
    static constexpr Platform::HttpTimeouts kTestTimeouts{500, 800, 3};
    // frames a test waits at most for the downloads to end
    static constexpr int kMaxWaitFrames = 3000;

    void SetUp() override;
    void TearDown() override;

    // Writes the content folder; the feed address replaces the authored one.
    void MakeContent(const std::string& feedUrl, int interval = 0);
    // Replaces the first `from` in one of the content folder's templates.
    void PatchTemplate(std::string_view file, const std::string& from, const std::string& to);
    // A stored feed of `banners` banner and `popups` popup entries whose pictures
    // are present, as a previous run left it; entry i links to "https://apps.example/<i>".
    void SeedStoredFeed(int banners, int popups);
    // A new run of the game on the same storage: the first scene is loaded and started.
    void Start(bool withWeb = true);
    void Stop();
    // Runs frames until no download is left (bounded); the frames run.
    int WaitDownloads();
    // Loads the other scene (a scene change for the systems) and runs its first frame.
    void ChangeScene();

    CrossPromo::CrossPromoManager& Manager() const;
    Platform::Node& Persistent(std::string_view path) const;
    std::string Stored(std::string_view file) const;
    bool StorageHas(std::string_view relative) const;
    int LogCount(std::string_view fragment) const;

    Testing::TempFolder m_content;
    std::unique_ptr<Platform::CurlHttp> m_http;
    bool m_otherScene = false;
};

}  // namespace PromoTesting
