// The prompt triggers in a pretend scene: events from a probe object reach the
// rate counter, the rate prompt and the cross-promotion pop-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PavrelEngine.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/save/GamePersisters.h"
#include "promo/rate/RatePersister.h"
#include "tests/pretend/ObjectProbes.h"
#include "tests/pretend/Probes.h"
#include "tests/promo/PromoFixture.h"

namespace PromoTesting {
namespace {

class PromptTriggers : public PromoGame {
protected:
    void SetUp() override {
        PromoGame::SetUp();
        PretendTesting::RegisterObjectProbes();
        MakeContent("http://127.0.0.1:9/unused.json", 3600);
        Testing::AcceptPrivacyPolicy(m_storage.Path());
    }
    void Play() {
        Start(false);
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("promo/triggers.json")));
        RunFrames(1);
    }
    void Send(const char* eventId) {
        Platform::Node* kid = m_engine->ActiveScene().Find("Canvas/Main/kid");
        ASSERT_NE(kid, nullptr);
        PretendTesting::Calls().clear();
        kid->GetBehaviour<PretendTesting::ProbeComponent>()->Send(
            Pavrel::Pretend::BaseSenderEv{"kid", eventId});
        RunFrames(1);
    }
    int Count() const {
        return Pavrel::Core::PavrelEngine::Instance()
            ->GetSystem<Pavrel::Serialization::GamePersisters>()
            ->GetPersister<RateGameSystem::RatePersister>()
            ->RateGameCount();
    }
    static bool Heard(const char* what) {
        const auto& calls = PretendTesting::Calls();
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }
};

TEST_F(PromptTriggers, CountedEventsReachTheThresholdThenShowTheRatePrompt) {
    Play();
    // the authored threshold is 5; two matching records count once
    for (int i = 1; i <= 4; ++i) {
        Send("scoop");
        EXPECT_EQ(Count(), i);
        EXPECT_FALSE(Heard("ear.heard:rate_max")) << i;
    }
    Send("scoop");
    EXPECT_TRUE(Heard("ear.heard:rate_max"));
    // the exceed event made the prompt show, which started the count again
    EXPECT_TRUE(Persistent("EngineRoot/RateGame/View").ActiveSelf());
    EXPECT_EQ(Count(), 0);
    Send("scoop");
    EXPECT_FALSE(Heard("ear.heard:rate_max"));
}

TEST_F(PromptTriggers, AnEventOpensTheCrossPromotionPopupInAnyScene) {
    SeedStoredFeed(0, 1);
    Play();
    EXPECT_FALSE(Persistent("EngineRoot/CrossPromo/Popup").ActiveSelf());
    Send("done");
    EXPECT_TRUE(Persistent("EngineRoot/CrossPromo/Popup").ActiveSelf());
}

}  // namespace
}  // namespace PromoTesting
