// Web requests through libcurl against a server on loopback: answers arrive on
// the main thread at the end of a frame, with the caps and time-outs applied.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/CurlHttp.h"
#include "platform/net/Http.h"
#include "platform/net/StubHttp.h"
#include "tests/common/LoopbackServer.h"
#include "tests/common/TestEngine.h"

namespace {

using Platform::HttpResult;
using Testing::Answer;

constexpr Platform::HttpTimeouts kShort{500, 800, 3};
constexpr size_t kCap = 1000;
// Bounds Await: with a sleep of 1 ms after each frame, 3000 frames mean at least three seconds of
// waiting before a test gives up.
constexpr int kMaxFrames = 3000;

class CurlHttpTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // The service is built on the engine, so StartEngine comes first; TearDown goes the other
        // way and closes the service before the base fixture's teardown.
        m_http = std::make_unique<Platform::CurlHttp>(*m_engine, kShort);
    }
    void TearDown() override {
        m_http.reset();
        EngineTest::TearDown();
    }
    // Runs frames until the answer is in (bounded); the frames run.
    int Await(const Platform::HttpRequest& request) {
        // Answers are handed over at the end of a frame, so waiting has to keep running frames;
        // sleeping alone would not finish a request. The sleep gives the transfer real time
        // between frames. Running out of frames fails the test without stopping it.
        int frames = 0;
        for (; frames < kMaxFrames && !request.IsDone(); ++frames) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(request.IsDone());
        return frames;
    }

    Testing::LoopbackServer m_server;
    std::unique_ptr<Platform::CurlHttp> m_http;
};

struct Case {
    const char* name;
    Answer answer;
    HttpResult result;
    const char* body;
};
// GoogleTest calls this to print a case by its name in messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CurlHttpCase : public CurlHttpTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CurlHttpCase, EndsAsTheServerAnswers) {
    const Case& c = GetParam();
    m_server.Set("/ok", {200, "hello"});
    // Both extra paths are set for every case, since /t may redirect to one of them; /loop points
    // back at itself, so following it never reaches a body.
    m_server.Set("/loop", {200, "", false, 0, "/loop"});
    m_server.Set("/t", c.answer);
    const auto request = Platform::Http::Request(m_server.Url("/t"), kCap);
    // No frame has run yet, so the request is still open however fast the server is.
    EXPECT_FALSE(request->IsDone());
    Await(*request);
    EXPECT_EQ(request->Response().result, c.result) << request->Response().error;
    EXPECT_EQ(request->Response().body, c.body);
    EXPECT_EQ(request->Response().error.empty(), c.result == HttpResult::Success);
}

// A failure hands over no body: the "gone" of the 404 is dropped, and so are bytes that came
// before the cap was passed. The cap cases go over kCap by a single byte (1001 against 1000) and
// by a stream of 64 MiB. A redirect to a file address ends as a protocol error instead of giving
// the file's contents.
INSTANTIATE_TEST_SUITE_P(
    Platform, CurlHttpCase,
    ::testing::Values(
        Case{"Ok", {200, "hello"}, HttpResult::Success, "hello"},
        Case{"NotFound", {404, "gone"}, HttpResult::ProtocolError, ""},
        Case{"ServerError", {500, "oops"}, HttpResult::ProtocolError, ""},
        Case{"RedirectFollowed", {200, "", false, 0, "/ok"}, HttpResult::Success, "hello"},
        Case{"RedirectLoop", {200, "", false, 0, "/loop"}, HttpResult::ProtocolError, ""},
        Case{"RedirectToAFile", {200, "", false, 0, "file:///etc/hostname"}, HttpResult::ProtocolError, ""},
        Case{"AnnouncedBeyondTheCap", {200, std::string(kCap + 1, 'a')}, HttpResult::DataProcessingError, ""},
        Case{
            "StreamedBeyondTheCap", {200, "", false, 64u * 1024 * 1024}, HttpResult::DataProcessingError, ""},
        Case{"Stalled", {200, "late", true}, HttpResult::ConnectionError, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The cap is inclusive: 1000 bytes pass, while the 1001 of AnnouncedBeyondTheCap are refused.
TEST_F(CurlHttpTest, ABodyAtTheCapArrivesWhole) {
    m_server.Set("/full", {200, std::string(kCap, 'a')});
    const auto request = Platform::Http::Request(m_server.Url("/full"), kCap);
    Await(*request);
    EXPECT_EQ(request->Response().body.size(), kCap);
}

TEST_F(CurlHttpTest, AClosedPortIsAConnectionError) {
    const std::string url = m_server.Url("/ok");
    m_server.Stop();
    const auto request = Platform::Http::Request(url, kCap);
    Await(*request);
    EXPECT_EQ(request->Response().result, HttpResult::ConnectionError);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(request->Response().status, 0);
}

TEST_F(CurlHttpTest, FramesRunWhileAnAnswerIsAwaited) {
    m_server.Set("/slow", {200, "late", true});
    const auto request = Platform::Http::Request(m_server.Url("/slow"), kCap);
    // If waiting blocked the main thread, the request would be done after very few frames.
    EXPECT_GT(Await(*request), 20);
}

TEST_F(CurlHttpTest, ATransferAskedForAtStartBeginsOnceTheFirstFrameHasBeenShown) {
    ASSERT_EQ(m_engine->FrameCount(), 0u);
    m_server.Set("/feed", {200, "ok"});
    const auto request = Platform::Http::Request(m_server.Url("/feed"), kCap);
    RunFrames(1);
    // Gives a transfer begun during the first frame 100 ms to show up as a hit. The frames Await
    // runs afterwards let it start, and it reaches the server once.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(m_server.Hits("/feed"), 0);
    EXPECT_FALSE(request->IsDone());
    Await(*request);
    EXPECT_EQ(request->Response().body, "ok");
    EXPECT_EQ(m_server.Hits("/feed"), 1);
}

TEST_F(CurlHttpTest, ClosingTheServiceAbandonsWhatIsInFlight) {
    m_server.Set("/slow", {200, "late", true});
    const auto request = Platform::Http::Request(m_server.Url("/slow"), kCap);
    RunFrames(1);
    m_http.reset();
    RunFrames(2);
    EXPECT_FALSE(request->IsDone());
    // without a service a request ends at once
    const auto after = Platform::Http::Request(m_server.Url("/slow"), kCap);
    // Done without a single frame, unlike a request made while the service exists.
    EXPECT_TRUE(after->IsDone());
    EXPECT_EQ(after->Response().result, HttpResult::ConnectionError);
}

TEST(StubHttp, AnswersFromItsTableAndRecordsWhatWasAsked) {
    Platform::StubHttp web;
    web.Serve("http://feed/a", "abc");
    EXPECT_EQ(Platform::Http::Request("http://feed/a", 10)->Response().body, "abc");
    // A cap of 2 refuses the three bytes of "abc". No frames run in this test, so the stub has to
    // answer within Request itself; the two failed requests are recorded as well, which makes
    // three.
    EXPECT_EQ(Platform::Http::Request("http://feed/a", 2)->Response().result,
              HttpResult::DataProcessingError);
    EXPECT_EQ(Platform::Http::Request("http://feed/b", 10)->Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(web.Asked().size(), 3u);
}

}  // namespace
