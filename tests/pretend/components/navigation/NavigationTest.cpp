/*
 * Uses one scene, screen_fit, for two subjects: how the canvas adapts to the screen's shape, and
 * the button that leads to a store page. The fit tests set a screen size between starting the
 * engine and loading the scene, then read the resulting canvas and group. The button tests install
 * a logging address opener before the load, so an opened address shows up as a log line and can be
 * checked without a device.
 */
#include "platform/Engine.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/LoggingAddressOpener.h"
#include "platform/support/Random.h"
#include "tests/common/GateSolver.h"
#include "tests/pretend/ScenePlay.h"
#include "ui/GateRegistration.h"
#include "ui/GrownUpGate.h"

using PretendTesting::ScenePlay;

namespace {
struct FitCase {
    Platform::Vec2 screen;
    Platform::ScaleMatch match;
    float groupWidthScale;
};
// GoogleTest finds this by argument type and prints the screen size in failure messages instead of
// raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.screen.x << "x" << c.screen.y; }

class ScreenFit : public ScenePlay, public ::testing::WithParamInterface<FitCase> {};

// Tall phones keep the authored canvas; screens of a ratio of 1.5 or less switch
// the canvas's matching and widen the main group; the mask is on either way.
TEST_P(ScreenFit, WideScreensSwitchTheMatchingAndWidenTheMainGroup) {
    StartEngine();
    // The engine must exist to take the size, and the scene must find it in place when it loads.
    m_engine->SetScreenSize(GetParam().screen);
    Load("screen_fit");
    EXPECT_EQ(NodeAt("Canvas").scaler->match, GetParam().match);
    EXPECT_EQ(NodeAt("Canvas/Main/Group").GetRect().LocalScale().x, GetParam().groupWidthScale);
    EXPECT_EQ(NodeAt("Canvas/Main/Group").GetRect().LocalScale().y, 1.0f);
    EXPECT_TRUE(NodeAt("Canvas/Main").rectMask->enabled);
}

// The ratios are 1920 / 1080 = 1.78, 2048 / 1536 = 1.33 and 1500 / 1000 = 1.5; the last pins the
// limit itself to the wide side.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFit,
    ::testing::Values(FitCase{{1080, 1920}, Platform::ScaleMatch::MatchWidthOrHeight, 1.0f},
                      FitCase{{1536, 2048}, Platform::ScaleMatch::Expand, 1.11f},
                      FitCase{{1000, 1500}, Platform::ScaleMatch::Expand, 1.11f}));

class StoreButton : public ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Pavrel::UI::RegisterGateBehaviours();
        Platform::Random::Seed(3);
        // Only a raw pointer is handed over and the fixture keeps ownership, so TearDown must
        // reset it before m_opener is destroyed.
        Platform::AddressOpener::SetCurrent(m_opener.get());
    }
    void TearDown() override {
        ScenePlay::TearDown();
        Platform::AddressOpener::SetCurrent(nullptr);
        Platform::Random::Seed(std::nullopt);
    }
    // headless: opening only logs, for the store scheme the game is configured with
    std::unique_ptr<Platform::AddressOpener> m_opener = std::make_unique<Platform::LoggingAddressOpener>(std::vector<std::string>{"market"});
    void TapAt(const Platform::Node& node) {
        const Platform::Vec3 p = node.GetRect().Position();
        Tap({p.x, p.y});
    }
};

TEST_F(StoreButton, ATapAsksTheGrownUpAndOnlyTheRightAnswerOpensTheStorePage) {
    Load("screen_fit");
    TapAt(NodeAt("Canvas/More"));
    // The gate is looked up in the persistent scene, not in the active one that holds the button.
    Platform::Node* gate = m_engine->PersistentScene().Find("GrownUpGate");
    ASSERT_NE(gate, nullptr);
    // Checked while the gate is still unanswered: the tap alone must not open anything.
    EXPECT_FALSE(LogHas(Platform::LogLevel::Info, "open address"));
    TapAt(*gate->Find(Testing::GateAnswerButton(*gate, true)));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Info, "open address market://details?id=example.other"));
}

TEST_F(StoreButton, TheButtonPulses) {
    Load("screen_fit");
    RunFrames(30);
    const float half = NodeAt("Canvas/More").GetRect().LocalScale().x;
    RunFrames(30);
    const float full = NodeAt("Canvas/More").GetRect().LocalScale().x;
    RunFrames(60);
    const float back = NodeAt("Canvas/More").GetRect().LocalScale().x;
    EXPECT_GT(half, 1.0f);
    EXPECT_NEAR(full, 1.1f, 0.005f);
    // 60 frames past the peak the scale is below its value at frame 30, so the button shrinks
    // again and does not stay at 1.1.
    EXPECT_LT(back, half);
}
}  // namespace
