// A first start of the game itself, with its authored feed address on a host
// that does not resolve.
#include <gtest/gtest.h>

#include "platform/net/StubHttp.h"
#include "platform/support/Log.h"
#include "tests/promo/PromoFixture.h"

namespace PromoTesting {
namespace {

class FirstStart : public PromoGame {};

TEST_F(FirstStart, WithoutNetworkWritesAnEmptyFeedShowsNothingAndRetriesOnEverySceneChange) {
    StartEngine();
    Platform::StubHttp web;
    ASSERT_TRUE(m_engine->LoadSceneNow("menu"));
    RunFrames(3);
    EXPECT_EQ(Stored("crosspromo.txt"), R"({"banners":[],"popups":[]})");
    EXPECT_FALSE(Persistent("EngineRoot/CrossPromo/Banner").ActiveSelf());
    EXPECT_FALSE(Persistent("EngineRoot/CrossPromo/Popup").ActiveSelf());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_engine->LoadScene("menu"));
        RunFrames(2);
    }
    // the authored interval is an hour, yet every failed attempt lets the next through
    EXPECT_EQ(web.Asked().size(), 3u);
    EXPECT_EQ(LogCount("cross promo : Load Failed"), 3);
    StopEngine();
}

}  // namespace
}  // namespace PromoTesting
