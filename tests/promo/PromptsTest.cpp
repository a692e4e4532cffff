// The privacy screen of the first start and the rate prompt, played with the
// pointer on the game's own templates.
#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "platform/input/Input.h"
#include "platform/scene/Rect.h"
#include "promo/rate/RateGameManager.h"
#include "tests/promo/PromoFixture.h"

namespace PromoTesting {
namespace {

constexpr const char* kPrivacy = "EngineRoot/PrivacyPolicy";
constexpr const char* kRateView = "EngineRoot/RateGame/View";

// Unlike the banner and pop-up tests, storage is left without an accepted policy, so the privacy
// screen does appear.
class Prompts : public PromoGame {
protected:
    void SetUp() override {
        PromoGame::SetUp();
        MakeContent("http://127.0.0.1:9/unused.json", 3600);
    }
    // Presses at the node's position and releases one frame later, so a click moves the game on by
    // two frames.
    void Click(std::string_view path) {
        const Platform::Vec3 at = Persistent(path).GetRect().Position();
        for (auto type : {Platform::RawPointer::Type::Down, Platform::RawPointer::Type::Up}) {
            m_engine->GetInput().PushPointer({type, 0, {at.x, at.y}});
            RunFrames(1);
        }
    }
    // Usable only after Start, and to be fetched anew after a restart, since the system belongs to
    // the running engine.
    RateGameSystem::RateGameManager& Rate() const {
        return *Pavrel::Core::PavrelEngine::Instance()->GetSystem<RateGameSystem::RateGameManager>();
    }
};

TEST_F(Prompts, ThePrivacyScreenIsAcceptedOnceAndNeverShowsAgain) {
    Start(false);
    EXPECT_TRUE(Persistent(kPrivacy).ActiveSelf());
    // The state is written on the first start, before any answer is given.
    EXPECT_EQ(Stored("privacypolicy.txt"), R"({"m_firstStart":true})");
    // locked while it appears
    Click("EngineRoot/PrivacyPolicy/Content/Card/Accept");
    EXPECT_EQ(Stored("privacypolicy.txt"), R"({"m_firstStart":true})");
    // Waits until the screen has appeared fully, as the alpha check shows; the same click that was
    // ignored before now counts.
    RunFrames(60);
    EXPECT_FLOAT_EQ(Persistent("EngineRoot/PrivacyPolicy/Content").alphaGroup->alpha, 1.0f);

    Click("EngineRoot/PrivacyPolicy/Content/Card/Accept");
    // The answer is saved with the click itself, before the screen has finished hiding.
    EXPECT_EQ(Stored("privacypolicy.txt"), R"({"m_firstStart":false})");
    RunFrames(30);
    EXPECT_FALSE(Persistent(kPrivacy).ActiveSelf());

    // A second run on the same storage, so the screen stays away because of the saved answer and
    // not because of state in memory.
    Start(false);
    RunFrames(60);
    EXPECT_FALSE(Persistent(kPrivacy).ActiveSelf());
}

// The privacy screen is accepted first, because it would otherwise cover the prompt's buttons.
TEST_F(Prompts, TheRatePromptShowsAfterItsCountedEventsAndStopsOnceAnswered) {
    Start(false);
    RunFrames(60);
    Click("EngineRoot/PrivacyPolicy/Content/Card/Accept");
    RunFrames(30);

    // With true the prompt respects the counter, so nothing shows before the five counted events
    // below.
    Rate().Show(true);
    EXPECT_FALSE(Persistent(kRateView).ActiveSelf());
    for (int i = 0; i < 5; ++i) Rate().AddCount();
    EXPECT_TRUE(Rate().IsExceedCounter());
    Rate().Show(true);
    EXPECT_TRUE(Persistent(kRateView).ActiveSelf());
    // Showing the prompt uses up the count, which starts again from 0.
    EXPECT_FALSE(Rate().IsExceedCounter());
    RunFrames(30);

    // closing only hides: the prompt may come back
    Click("EngineRoot/RateGame/View/Card/close");
    RunFrames(30);
    EXPECT_FALSE(Persistent(kRateView).ActiveSelf());
    EXPECT_EQ(Stored("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":0})");

    // With false the counter is bypassed: it stands at 0 here, and the prompt still opens to be
    // answered.
    Rate().Show(false);
    RunFrames(30);
    Click("EngineRoot/RateGame/View/Card/no");
    RunFrames(30);
    EXPECT_FALSE(Persistent(kRateView).ActiveSelf());
    EXPECT_EQ(Stored("ratedata.txt"), R"({"m_stopRateGame":true,"m_counter":0})");

    // The refusal outranks the bypass, and the new run below shows that it is read back from
    // storage.
    Rate().Show(false);
    EXPECT_FALSE(Persistent(kRateView).ActiveSelf());
    Start(false);
    Rate().Show(false);
    EXPECT_FALSE(Persistent(kRateView).ActiveSelf());
}

}  // namespace
}  // namespace PromoTesting
