// The feed, its icon pictures and the banner, against a web server on loopback.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "tests/common/LoopbackServer.h"
#include "tests/promo/PromoFixture.h"

namespace PromoTesting {
namespace {

using Testing::Answer;
using Testing::LoopbackServer;

// Tests compare this with the stored file byte for byte, so its spacing and key order matter.
constexpr const char* kEmptyFeed = R"({"banners":[],"popups":[]})";
constexpr const char* kBanner = "EngineRoot/CrossPromo/Banner";

class FeedTest : public PromoGame {
protected:
    // The server is a member and exists before SetUp runs, so its address can be written into the
    // content folder here.
    void SetUp() override {
        PromoGame::SetUp();
        // The interval stays at its default of 0, so a scene change may load the feed again at
        // once. A test that needs a longer one calls MakeContent again, which empties the folder
        // and so drops template patches made before it.
        MakeContent(m_server.Url("/feed.json"));
    }
    // Serves the pictures a feed text names ("@" stands for the server).
    void ServeFeed(std::string feed) {
        // Each round replaces one "@" and searches from the start again, so the loop ends only as
        // long as the server's address holds no "@" itself.
        for (size_t at; (at = feed.find('@')) != std::string::npos;) feed.replace(at, 1, m_server.Base());
        m_server.Set("/feed.json", {200, feed});
    }
    void ServeIcons(std::initializer_list<const char*> paths) {
        // Every path gets the same default picture, 16 pixels a side, which the sprite width check
        // relies on.
        for (const char* path : paths) m_server.Set(path, {200, IconPng()});
    }
    // The second banner address carries a query, so that tests can check which file name is taken
    // from it.
    std::string TwoBanners() const {
        return R"({"banners":[{"img":"@/icons/a.png","url":"https://apps.example/a"},)"
               R"({"img":"@/icons/b.png?raw=1","url":"https://apps.example/b"}],)"
               R"("popups":[{"img":"@/icons/p.png","url":"https://apps.example/p"}]})";
    }
    // Yields the same text that ServeFeed sends, for comparison with the stored file; the two
    // replacements have to stay alike.
    std::string WithBase(std::string feed) const {
        for (size_t at; (at = feed.find('@')) != std::string::npos;) feed.replace(at, 1, m_server.Base());
        return feed;
    }

    // TearDown stops the game before members are destroyed, so the server outlives the game's
    // requests.
    LoopbackServer m_server;
};

TEST_F(FeedTest, AGoodFeedIsStoredWithItsPicturesAndShownOnTheBanner) {
    ServeFeed(TwoBanners());
    ServeIcons({"/icons/a.png", "/icons/b.png", "/icons/p.png"});
    Start();
    WaitDownloads();

    // The feed is kept as the exact text received, not parsed and written out again.
    EXPECT_EQ(Stored("crosspromo.txt"), WithBase(TwoBanners()));
    EXPECT_TRUE(StorageHas("crosspromo/a.png"));
    // the "?raw=1" suffix is not part of the file name
    EXPECT_TRUE(StorageHas("crosspromo/b.png"));
    EXPECT_FALSE(StorageHas("crosspromo/b.png?raw=1"));
    EXPECT_TRUE(StorageHas("crosspromo/p.png"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Info, "cross promo : refresh stored json"));

    Platform::Node& banner = Persistent(kBanner);
    EXPECT_TRUE(banner.ActiveSelf());
    // Slots are filled in feed order from Icon0, and the pop-up entry takes no banner slot.
    for (const char* slot : {"Icon0", "Icon1"}) {
        Platform::Node* icon = banner.Find(slot);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->ActiveSelf()) << slot;
        ASSERT_TRUE(icon->Find("Holder/Picture")->image->sprite) << slot;
        // 16 is the side of the served picture, so the sprite was made from the download and not
        // left from the template.
        EXPECT_EQ(icon->Find("Holder/Picture")->image->sprite->width, 16);
    }
    EXPECT_FALSE(banner.Find("Icon2")->ActiveSelf());
    // two icons spread evenly along the strip, mirror images about its centre
    EXPECT_NEAR(banner.Find("Icon0")->GetRect().AnchoredPosition().x,
                -banner.Find("Icon1")->GetRect().AnchoredPosition().x, 0.01f);
}

// The second address in the template is patched along with the IsAmazon flag. Both patches must
// come before Start, which begins a run on the patched folder.
TEST_F(FeedTest, TheAmazonBuildReadsItsOwnFeedAndCaptionsIconsAsNew) {
    PatchTemplate("CrossPromo.json", "https://feed.sweet-treats.invalid/crosspromo/amazon.json",
                  m_server.Url("/amazon.json"));
    PatchTemplate("GameSystem.json", R"("m_active": true)", R"("m_active": true, "IsAmazon": true)");
    // ServeFeed answers at /feed.json, so this test sets its own path and expands the "@" through
    // WithBase. The /feed.json path is left unset, and its hit count of 0 shows that the other
    // address was not asked as well.
    m_server.Set("/amazon.json", {200, WithBase(TwoBanners())});
    ServeIcons({"/icons/a.png", "/icons/b.png", "/icons/p.png"});
    Start();
    WaitDownloads();
    EXPECT_EQ(m_server.Hits("/feed.json"), 0);
    EXPECT_EQ(Stored("crosspromo.txt"), WithBase(TwoBanners()));
    const Platform::Node& caption = *Persistent(kBanner).Find("Icon0/Holder/Caption");
    EXPECT_EQ(caption.Child(0)->text->text, "New!");
    EXPECT_FLOAT_EQ(caption.GetRect().Size().x, 40.0f);
    EXPECT_FLOAT_EQ(caption.GetRect().Size().y, 30.0f);
}

TEST_F(FeedTest, TheSameFeedAgainRewritesNothingAndFetchesNoPictureTwice) {
    ServeFeed(TwoBanners());
    ServeIcons({"/icons/a.png", "/icons/b.png", "/icons/p.png"});
    Start();
    WaitDownloads();
    // Taken once the first download has ended; an equal time at the end proves that the file was
    // not written again, even with the same text.
    const auto written = std::filesystem::last_write_time(m_storage.Path() / "crosspromo.txt");

    ChangeScene();
    WaitDownloads();
    // Two hits prove that the scene change did ask for the feed again. Without this, the single
    // picture hits below could simply mean that no second load took place.
    EXPECT_EQ(m_server.Hits("/feed.json"), 2);
    EXPECT_EQ(m_server.Hits("/icons/a.png"), 1);
    // The address asked for ends in "?raw=1", but the server counts hits by the path before the
    // query.
    EXPECT_EQ(m_server.Hits("/icons/b.png"), 1);
    EXPECT_EQ(LogCount("cross promo : refresh stored json"), 1);
    EXPECT_EQ(std::filesystem::last_write_time(m_storage.Path() / "crosspromo.txt"), written);
}

// The second feed keeps a.png and b.png, adds c.png and drops the pop-up. The third slot must
// light up without restarting the game, and a.png stays at one hit because its file is already in
// storage.
TEST_F(FeedTest, AChangedFeedRefreshesTheStoredOneAndTheBanner) {
    ServeFeed(TwoBanners());
    ServeIcons({"/icons/a.png", "/icons/b.png", "/icons/p.png", "/icons/c.png"});
    Start();
    WaitDownloads();

    const std::string three = R"({"banners":[{"img":"@/icons/a.png","url":"https://apps.example/a"},)"
                              R"({"img":"@/icons/b.png?raw=1","url":"https://apps.example/b"},)"
                              R"({"img":"@/icons/c.png","url":"https://apps.example/c"}],"popups":[]})";
    ServeFeed(three);
    ChangeScene();
    WaitDownloads();
    EXPECT_EQ(Stored("crosspromo.txt"), WithBase(three));
    EXPECT_EQ(LogCount("cross promo : refresh stored json"), 2);
    EXPECT_TRUE(Persistent(kBanner).Find("Icon2")->ActiveSelf());
    EXPECT_EQ(m_server.Hits("/icons/a.png"), 1);
}

TEST_F(FeedTest, AStalledServerTimesOutWhileTheGameKeepsDrawingFrames) {
    // The last value makes the server stall on this answer, so the load can end only by the short
    // time-outs of kTestTimeouts.
    m_server.Set("/feed.json", {200, kEmptyFeed, true});
    Start();
    // Read after Start, which runs a frame of its own, so that the difference below covers just
    // the frames of WaitDownloads.
    const uint64_t before = m_engine->FrameCount();
    const int frames = WaitDownloads();
    // the download ran across many frames rather than holding one up
    EXPECT_GT(frames, 20);
    // WaitDownloads asks for one frame per round, so an equal count shows that no round failed to
    // draw its frame.
    EXPECT_EQ(m_engine->FrameCount() - before, uint64_t(frames));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "cross promo : Load Failed"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "ConnectionError"));
    EXPECT_EQ(Stored("crosspromo.txt"), kEmptyFeed);
}

// A failed download leaves the stored (empty) feed, shows nothing and lets the
// next scene change try again at once.
struct Failure {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // the feed's answer; its "@" stands for the server
    Answer feed;
    // Path at which iconAnswer is served; with an empty path no icon is set on the server.
    const char* icon;
    Answer iconAnswer;
    // A fragment that some warning in the log must contain.
    const char* logged;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Failure& f, std::ostream* out) { *out << f.name; }

class FeedFailure : public FeedTest, public ::testing::WithParamInterface<Failure> {};

// A failed icon download counts like a failed feed here: the feed text itself is good in the icon
// cases, yet it must not be stored.
TEST_P(FeedFailure, LeavesTheStoredFeedAndShowsNothing) {
    const Failure& f = GetParam();
    // The parameter is const and shared, so the "@" is expanded in a copy.
    Answer feed = f.feed;
    feed.body = WithBase(feed.body);
    m_server.Set("/feed.json", feed);
    if (*f.icon) m_server.Set(f.icon, f.iconAnswer);
    Start();
    WaitDownloads();
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, f.logged)) << f.logged;
    EXPECT_EQ(Stored("crosspromo.txt"), kEmptyFeed);
    EXPECT_FALSE(Persistent(kBanner).ActiveSelf());
    // nothing beside the save files, the icon folder and the gallery's picture folder
    for (const auto& entry : std::filesystem::directory_iterator(m_storage.Path())) {
        // The iterator does not descend into folders, so a half-finished download left beside the
        // saves is caught here and one in the icon folder by the next loop.
        const auto name = entry.path().filename();
        EXPECT_TRUE(name == "crosspromo" || name == "screenshot" || entry.path().extension() == ".txt")
            << entry.path();
    }
    // The iterator throws when the folder is missing, so the folder has to exist even after a feed
    // that failed.
    for (const auto& entry : std::filesystem::directory_iterator(m_storage.Path() / "crosspromo"))
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
}

// With a single icon, that icon's failure alone decides whether the feed is taken.
const std::string kOneBanner = R"({"banners":[{"img":"@/icons/x.png","url":""}],"popups":[]})";

// IconMissing serves a different path, so the request for x.png finds nothing. IconTooLarge sends
// a valid PNG of 1100 pixels a side, which is refused with the same message as a body that is no
// PNG. The two BeyondTheCap cases set 64 MiB for the feed and 8 MiB for an icon.
INSTANTIATE_TEST_SUITE_P(
    Promo, FeedFailure,
    ::testing::Values(
        Failure{"ServerError", {500, "oops"}, "", {}, "ProtocolError"},
        Failure{"BodyBeyondTheCap", {200, "", false, 64u * 1024 * 1024}, "", {}, "DataProcessingError"},
        Failure{"NotAFeed", {200, "<html>hello</html>"}, "", {}, "the feed is not readable"},
        Failure{"IconMissing", {200, kOneBanner}, "/icons/other.png", {}, "ProtocolError"},
        Failure{
            "IconNotPng", {200, kOneBanner}, "/icons/x.png", {200, "GIF89a not a png"}, "not a PNG picture"},
        Failure{"IconTooLarge", {200, kOneBanner}, "/icons/x.png", {200, IconPng(1100)}, "not a PNG picture"},
        Failure{"IconBodyBeyondTheCap",
                {200, kOneBanner},
                "/icons/x.png",
                {200, "", false, 8u * 1024 * 1024},
                "DataProcessingError"}),
    [](const auto& info) { return std::string(info.param.name); });

// An icon whose name could reach out of the icon folder fails alone: the feed
// is stored, the other icon shows, and nothing is written outside the folder.
struct RefusedName {
    const char* name;
    // the address's last segment, as the feed's JSON text writes it
    std::string segment;
};
void PrintTo(const RefusedName& r, std::ostream* out) { *out << r.name; }
class RefusedIcon : public FeedTest, public ::testing::WithParamInterface<RefusedName> {};

// Unlike a download that fails, a refused name does not reject the feed: the text is stored whole,
// with the refused entry still in it.
TEST_P(RefusedIcon, FailsAloneAndTheFeedIsTaken) {
    // The bad entry comes first, so the log must name icon 0, and the good icon after it shows
    // that the work goes on past a refusal.
    const std::string feed = R"({"banners":[{"img":"@/icons/)" + GetParam().segment +
                             R"(","url":""},{"img":"@/icons/a.png","url":"https://apps.example/a"}],"popups":[]})";
    ServeFeed(feed);
    ServeIcons({"/icons/a.png"});
    Start();
    WaitDownloads();
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "cross promo : icon 0 is refused"));
    EXPECT_EQ(Stored("crosspromo.txt"), WithBase(feed));
    EXPECT_TRUE(StorageHas("crosspromo/a.png"));
    EXPECT_TRUE(Persistent(kBanner).ActiveSelf());
    // A name such as ".." would lead from the icon folder to this one, so both folders are checked
    // for strays.
    for (const auto& entry : std::filesystem::directory_iterator(m_storage.Path())) {
        const auto name = entry.path().filename();
        EXPECT_TRUE(name == "crosspromo" || name == "screenshot" || entry.path().extension() == ".txt")
            << entry.path();
    }
    for (const auto& entry : std::filesystem::directory_iterator(m_storage.Path() / "crosspromo"))
        EXPECT_EQ(entry.path().filename(), "a.png");
}

// The doubled backslash leaves a JSON escape in the feed text, so the control or NUL character
// appears only once the feed is parsed. TooLong is 304 characters, above the 255 that common file
// systems allow for one name.
INSTANTIATE_TEST_SUITE_P(Promo, RefusedIcon,
                         ::testing::Values(RefusedName{"DotDot", ".."}, RefusedName{"Dot", "."},
                                           RefusedName{"Empty", ""}, RefusedName{"Control", "a\\u0001.png"},
                                           RefusedName{"Nul", "a\\u0000.png"},
                                           RefusedName{"TooLong", std::string(300, 'a') + ".png"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unusual but harmless names are stored as the address writes them.
struct KeptName {
    const char* name;
    const char* segment;
    const char* file;
    // where the server finds the picture
    const char* served;
};
void PrintTo(const KeptName& k, std::ostream* out) { *out << k.name; }
class HarmlessName : public FeedTest, public ::testing::WithParamInterface<KeptName> {};

// The stored file name and the path the server sees can differ, so each case states both.
TEST_P(HarmlessName, IsStoredAsTheAddressWritesIt) {
    const std::string feed =
        R"({"banners":[{"img":"@/icons/)" + std::string(GetParam().segment) + R"(","url":""}],"popups":[]})";
    ServeFeed(feed);
    ServeIcons({GetParam().served});
    Start();
    WaitDownloads();
    EXPECT_EQ(Stored("crosspromo.txt"), WithBase(feed));
    EXPECT_TRUE(StorageHas(std::string("crosspromo/") + GetParam().file));
    EXPECT_TRUE(Persistent(kBanner).ActiveSelf());
}

// The "?dl=1" query stays in the stored name, whereas "?raw=1" in the feeds above is cut off.
// "%2D" is kept as written on disk, while the server decodes it and looks up c-x.png.
INSTANTIATE_TEST_SUITE_P(Promo, HarmlessName,
                         ::testing::Values(KeptName{"Query", "b.png?dl=1", "b.png?dl=1", "/icons/b.png"},
                                           KeptName{"Escape", "c%2Dx.png", "c%2Dx.png", "/icons/c-x.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The log fragment counted below ends in a space on purpose: it matches real attempts but not the
// "try to load json, but interval too short" line.
TEST_F(FeedTest, AServerThatIsDownIsRetriedOnTheNextSceneChange) {
    MakeContent(m_server.Url("/feed.json"), 3600);
    // The content folder already holds the address, at which nothing answers from here on.
    m_server.Stop();
    Start();
    WaitDownloads();
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "ConnectionError"));
    ChangeScene();
    WaitDownloads();
    // the failure let the retry through the hour's interval
    EXPECT_EQ(LogCount("cross promo : try to load json "), 2);
    EXPECT_EQ(Stored("crosspromo.txt"), kEmptyFeed);
}

// Start makes the one real load. Each of the two scene changes after it logs a refusal, hence one
// hit and two "too short" lines.
TEST_F(FeedTest, TwoSceneChangesWithinTheIntervalStartOneDownload) {
    MakeContent(m_server.Url("/feed.json"), 3600);
    ServeFeed(kEmptyFeed);
    Start();
    WaitDownloads();
    ChangeScene();
    WaitDownloads();
    ChangeScene();
    EXPECT_EQ(m_server.Hits("/feed.json"), 1);
    EXPECT_EQ(LogCount("cross promo : try to load json, but interval too short"), 2);
}

}  // namespace
}  // namespace PromoTesting
