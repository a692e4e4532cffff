/*
 * Loads the arrange scene and checks where rows and stacks put their children, then what
 * activators, a toggle and a puzzle do when events or taps reach them. Layout tests read anchored
 * positions after some frames, because children glide to their slots; the others look at node
 * state or at the events the ear heard. SetUp runs no extra frames, which lets the first test
 * catch a glide half way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using Platform::Vec2;
using PretendTesting::Calls;

namespace {

// arrange.json: a row, stacks, activators, a toggle and a puzzle of three bells
// along the bottom (screen x 120, 270, 420 at y 180).
class Arrange : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("arrange");
    }
    void Send(const std::string& eventId) const {
        Comp<PretendTesting::ProbeComponent>("sender").Send(BaseSenderEv("sender", eventId));
    }
    Vec2 At(std::string_view path) const { return NodeAt(path).GetRect().AnchoredPosition(); }
    static size_t Heard(const std::string& eventId) {
        return CallsStarting("ear.got:" + eventId + "@").size();
    }
};

TEST_F(Arrange, ARowIsCentredOnItsNodeInTheOrderOfThePlacesBeforeAndGlidesThereLinearly) {
    // the start frame built the row; each child glides for 0.1 s
    RunFrames(3);
    // Three frames of 1/60 s are half of the 0.1 s glide: from -300 towards -60 is 240 units, so a
    // stands at -180.
    EXPECT_NEAR(At("Canvas/Main/row/a").x, -300.0f + (240.0f * 0.5f), 1e-3f) << "half way after 0.05 s";
    RunFrames(4);
    EXPECT_EQ(At("Canvas/Main/row/a"), (Vec2{-60, 10}));
    EXPECT_EQ(At("Canvas/Main/row/b"), (Vec2{0, 15}));
    EXPECT_EQ(At("Canvas/Main/row/c"), (Vec2{60, 20}));

    // At x 500 b would come last if the row were ordered again. It returns to the middle slot
    // because the set of children is unchanged.
    NodeAt("Canvas/Main/row/b").GetRect().SetAnchoredPosition({500, 500});
    RunFrames(1);
    EXPECT_EQ(At("Canvas/Main/row/b"), (Vec2{0, 15})) << "the same children are held in their slots";
}

TEST_F(Arrange, AddingOrTakingAwayAChildRebuildsTheRowFromTheCurrentPlaces) {
    RunFrames(10);
    Platform::Node& d = NodeAt("Canvas/Main/row").CreateChild("d");
    d.GetRect().SetSizeDelta({40, 40});
    // Far to the left, so d takes the first slot although it was created last. The row is 210 wide
    // and starts at -105; half of d's width of 40 puts its centre at -85.
    d.GetRect().SetAnchoredPosition({-1000, 0});
    RunFrames(10);
    // d, a, b, c: 180 wide plus three gaps of 10
    EXPECT_EQ(At("Canvas/Main/row/d"), (Vec2{-85, 20}));
    EXPECT_EQ(At("Canvas/Main/row/c"), (Vec2{85, 20}));

    NodeAt("Canvas/Main/row/d").SetParent(&NodeAt("Canvas/Main"));
    RunFrames(10);
    EXPECT_EQ(At("Canvas/Main/row/a"), (Vec2{-60, 10}));
    EXPECT_EQ(At("Canvas/Main/row/c"), (Vec2{60, 20}));
}

// One stack node below Canvas/Main, whose name also becomes the test name, with the y expected for
// its children a and b.
struct StackCase {
    const char* stack;
    float first, second;
};
class Stacks : public Arrange, public ::testing::WithParamInterface<StackCase> {};

TEST_P(Stacks, ChildrenStackAlongTheAxisFromTheStartPoint) {
    RunFrames(10);
    const std::string stack = std::string("Canvas/Main/") + GetParam().stack;
    EXPECT_EQ(At(stack + "/a"), (Vec2{0, GetParam().first}));
    EXPECT_EQ(At(stack + "/b"), (Vec2{0, GetParam().second}));
}

INSTANTIATE_TEST_SUITE_P(Directions, Stacks,
                         ::testing::Values(StackCase{"up", 0, 25}, StackCase{"down", 0, -35}),
                         [](const auto& info) { return std::string(info.param.stack); });

TEST_F(Arrange, AGlideTimeBelowZeroIsReportedAndTheChildrenArePlacedAtOnce) {
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "arrange: Canvas/Main/flat: m_duration:"));
    // One frame is enough here, where a glide of 0.1 s would need six.
    RunFrames(1);
    EXPECT_EQ(At("Canvas/Main/flat/a"), (Vec2{10, 5}));
    EXPECT_EQ(At("Canvas/Main/flat/b"), (Vec2{40, 5}));
}

TEST_F(Arrange, ActivatorsShowAndHideNodesOrSwitchAMaskOff) {
    Send("show_box");
    EXPECT_TRUE(NodeAt("Canvas/Main/box").ActiveSelf());
    Send("hide_lid");
    EXPECT_FALSE(NodeAt("Canvas/Main/lid").ActiveSelf());
    Send("unmask");
    EXPECT_FALSE(NodeAt("Canvas/Main/window").rectMask->enabled) << "a true flag still switches the mask off";
    EXPECT_FALSE(NodeAt("Canvas/Main/plain").rectMask.has_value()) << "a node without a mask keeps none";
}

TEST_F(Arrange, AToggleFlipsItsNodeOffAndOnAgain) {
    Send("flip");
    EXPECT_FALSE(NodeAt("Canvas/Main/lamp").ActiveSelf());
    Send("flip");
    EXPECT_TRUE(NodeAt("Canvas/Main/lamp").ActiveSelf());
}

// A second tap on a solved bell unsolves it. After 420, 120, 120, 270 the left bell is the one
// still open, so the next tap at 120 solves the puzzle. The two taps at 270 then open and solve it
// again without a second event. An empty list of puzzleables is reported as an error and does not
// count as solved.
TEST_F(Arrange, APuzzleOfThreeTappablesSolvedInAnyOrderSendsItsEventOnce) {
    Calls().clear();
    Tap({420, 180});
    Tap({120, 180});
    EXPECT_EQ(Heard("solved"), 0u);
    Tap({120, 180});  // back to the first step
    Tap({270, 180});
    EXPECT_EQ(Heard("solved"), 0u);
    Tap({120, 180});
    EXPECT_EQ(Heard("solved"), 1u);
    Tap({270, 180});
    Tap({270, 180});
    RunFrames(5);
    EXPECT_EQ(Heard("solved"), 1u) << "once per scene run";
    EXPECT_EQ(Heard("solved_empty"), 0u);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "arrange: Canvas/Main/nopuzzle: m_puzzleables:"));
}

}  // namespace
