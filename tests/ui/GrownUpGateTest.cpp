/*
 * Drives the gate that stands between a request to open an address and the opening itself, with
 * taps pushed through the engine's input queue. The fixture lays a tappable full-screen pad in the
 * active scene, while the gate is looked up in the persistent one, so the pad's tap count shows
 * whether a tap went through. Each test makes a request, runs a frame so the gate can come up,
 * then judges the outcome from the gate's presence and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "platform/support/Random.h"
#include "tests/common/GateSolver.h"
#include "tests/common/TestEngine.h"
#include "ui/CGestureHandler.h"
#include "ui/GateRegistration.h"
#include "ui/GrownUpGate.h"

using Platform::RawPointer;
using Platform::Vec2;

namespace {
constexpr const char* kAddress = "https://example.org/other-app";

// What a player could reach on the scene under the gate: a full-screen pad.
class GateTest : public Testing::EngineTest {
protected:
    // Behaviours are registered before the engine starts, and the fixed seed makes draws from
    // Platform::Random repeat from run to run.
    void SetUp() override {
        EngineTest::SetUp();
        Pavrel::UI::RegisterGateBehaviours();
        Platform::Random::Seed(7);
        StartEngine();
        Platform::Node& root = m_engine->ActiveScene().CreateRoot("Canvas");
        root.GetRect().SetSizeDelta({540, 960});
        // Half the size: a root centred here covers x 0 to 540 and y 0 to 960, so a tap at (20,
        // 20) falls on the pad.
        root.GetRect().SetAnchoredPosition({270, 480});
        Platform::Node& pad = root.CreateChild("pad");
        pad.GetRect().SetSizeDelta({540, 960});
        pad.image.emplace();
        m_pad = std::make_unique<Pavrel::UI::CGestureHandler>(pad);
        m_pad->SetTappable();
        m_pad->OnTapListeners.Add(this, [this](Vec2) { ++padTaps; });
        RunFrames(1);
    }
    void TearDown() override {
        // The handler was built on a node of the scene, so it goes before the base fixture's own
        // teardown.
        m_pad.reset();
        EngineTest::TearDown();
        Platform::Random::Seed(std::nullopt);
    }

    // Null while no gate is up; the tests read both answers.
    Platform::Node* Gate() const {
        return m_engine->PersistentScene().Find(Pavrel::UI::GrownUpGate::kTemplateName);
    }
    // Needs a gate on screen, because Gate() is dereferenced here. The path starts below the
    // gate's root node.
    Platform::Node& GateNode(std::string_view path) const {
        Platform::Node* node = Gate()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // Press and release get a frame each, so the effect of the tap can be checked as soon as this
    // returns.
    void Tap(Vec2 at) {
        m_engine->GetInput().PushPointer({RawPointer::Type::Down, 0, at});
        RunFrames(1);
        m_engine->GetInput().PushPointer({RawPointer::Type::Up, 0, at});
        RunFrames(1);
    }
    void TapNode(std::string_view path) {
        const Platform::Vec3 p = GateNode(path).GetRect().Position();
        Tap({p.x, p.y});
    }
    // Gives a path that TapNode and GateNode accept, such as "Panel/Answer0"; false asks for a
    // button with a wrong sum.
    std::string AnswerButton(bool right) const { return Testing::GateAnswerButton(*Gate(), right); }
    bool Opened() const { return LogHas(Platform::LogLevel::Info, std::string("open address ") + kAddress); }

    std::unique_ptr<Pavrel::UI::CGestureHandler> m_pad;
    int padTaps = 0;
};

TEST_F(GateTest, TheRightAnswerOpensTheAddressOnce) {
    Pavrel::UI::RequestOpenAddress(kAddress);
    RunFrames(1);
    ASSERT_NE(Gate(), nullptr);
    EXPECT_FALSE(Opened());
    TapNode(AnswerButton(true));
    EXPECT_TRUE(Opened());
    EXPECT_EQ(Gate(), nullptr);
    EXPECT_EQ(padTaps, 0);
}

enum class Way { WrongAnswer, CloseButton, BesideThePanel };
class GateClosing : public GateTest, public ::testing::WithParamInterface<Way> {};

TEST_P(GateClosing, OtherTapsCloseTheGateWithNothingOpenedAndNeverReachTheScene) {
    Pavrel::UI::RequestOpenAddress(kAddress);
    RunFrames(1);
    ASSERT_NE(Gate(), nullptr);
    switch (GetParam()) {
        case Way::WrongAnswer:
            TapNode(AnswerButton(false));
            break;
        case Way::CloseButton:
            TapNode("Panel/Close");
            break;
        case Way::BesideThePanel:
            // Near the corner of the screen, outside the panel but still above the pad.
            Tap({20, 20});
            break;
    }
    EXPECT_EQ(Gate(), nullptr);
    EXPECT_FALSE(Opened());
    EXPECT_EQ(padTaps, 0);
    // with the gate gone the scene takes taps again
    Tap({20, 20});
    // One, not two: the tap that closed the gate was not counted.
    EXPECT_EQ(padTaps, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, GateClosing,
                         ::testing::Values(Way::WrongAnswer, Way::CloseButton, Way::BesideThePanel));

TEST_F(GateTest, TheQuestionIsASumInWordsWithOneRightButton) {
    Pavrel::UI::RequestOpenAddress(kAddress);
    RunFrames(1);
    const std::string& q = GateNode("Panel/Question").text->text;
    EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << q;
    // exactly one button shows the sum
    const std::string right = AnswerButton(true);
    // The right button is skipped, as its label would equal itself.
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Panel/Answer" + std::to_string(i);
        if (path != right) {
            EXPECT_NE(GateNode(path + "/Label").text->text, GateNode(right + "/Label").text->text);
        }
    }
}

TEST_F(GateTest, ASecondRequestWhileOpenIsIgnored) {
    Pavrel::UI::RequestOpenAddress(kAddress);
    // Made before a frame has run, so the first request must already count as open.
    Pavrel::UI::RequestOpenAddress("https://example.org/second");
    RunFrames(1);
    size_t gates = 0;
    // Each matching root adds one. Gate() could not tell one gate from two, since it returns a
    // single node.
    for (size_t i = 0; i < m_engine->PersistentScene().Roots().size(); ++i)
        gates += m_engine->PersistentScene().Roots()[i]->Name() == Pavrel::UI::GrownUpGate::kTemplateName;
    EXPECT_EQ(gates, 1u);
    TapNode(AnswerButton(true));
    EXPECT_TRUE(Opened());
    EXPECT_FALSE(LogHas(Platform::LogLevel::Info, "open address https://example.org/second"));
}

TEST_F(GateTest, ARefusedAddressShowsNoGate) {
    Pavrel::UI::RequestOpenAddress("file:///etc/passwd");
    RunFrames(1);
    EXPECT_EQ(Gate(), nullptr);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "refused to open the address \"file:///etc/passwd\""));
}
}  // namespace
