#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/controllers/PtdCanvas.h"
#include "pretend/controllers/PtdDrawingController.h"
#include "tests/pretend/GroundProbes.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using Platform::Vec2;

namespace {

// A child paints with the pen (DrawingScene.json): "left" holds three dots and
// keeps its first ones, "right" holds three and reuses them, "wideA" and "wideB"
// overlap between x 220 and 320 (screen), "spoon" carries no drawer.
class DrawingPlay : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        PretendTesting::RegisterGroundProbes();
        Load("DrawingScene");
    }

    PtdCanvas& Canvas(std::string_view id) const { return Comp<PtdCanvas>(id); }
    // Screen positions of the canvas's shown dots, in dot order (hidden ones as none).
    std::vector<std::optional<Vec2>> Dots(std::string_view id) const {
        std::vector<std::optional<Vec2>> out;
        for (const auto& dot : Canvas(id).Renderers())
            out.push_back(dot->ActiveSelf() ? std::optional<Vec2>(dot->GetRect().Position().XY())
                                            : std::nullopt);
        return out;
    }
    int ShownDots(std::string_view id) const {
        int n = 0;
        for (const auto& dot : Dots(id)) n += dot.has_value();
        return n;
    }

    // The pointer takes the object and begins the drag without moving it yet.
    void PickUp(std::string_view id) {
        const Vec2 at = Obj(id).RootTransform().Position().XY();
        const Vec2 tip = Tip(id);
        Pointer(Platform::RawPointer::Type::Down, at);
        m_pointer = at + Vec2{0, 30};
        Pointer(Platform::RawPointer::Type::Move, m_pointer);
        m_grip = m_pointer - tip;
    }
    // Moves the carried object so that its tip (or centre) lies at `screen`; one frame.
    void TipTo(Vec2 screen) {
        m_pointer = screen + m_grip;
        Pointer(Platform::RawPointer::Type::Move, m_pointer);
    }
    void LetGo() { Pointer(Platform::RawPointer::Type::Up, m_pointer); }
    Vec2 Tip(std::string_view id) const {
        Platform::Node* tip = NodeAt("Canvas/Main").Find(std::string(id) + "/tip");
        return (tip ? tip->GetRect() : Obj(id).RootTransform()).Position().XY();
    }

private:
    Vec2 m_pointer, m_grip;
};

TEST_F(DrawingPlay, TheCanvasMakesItsDotsFromTheSampleHiddenUnderItsArea) {
    const auto& dots = Canvas("left").Renderers();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0].Get(), &NodeAt("Canvas/Main/left/area/dot")) << "the sample is the first dot";
    for (const auto& dot : dots) {
        EXPECT_EQ(dot->Name(), "dot");
        EXPECT_EQ(dot->Parent(), &NodeAt("Canvas/Main/left/area"));
        EXPECT_FALSE(dot->ActiveSelf());
        // placed at the sample's parent's centre, then hung keeping that place
        EXPECT_EQ(dot->GetRect().AnchoredPosition(), (Vec2{0, 10}));
    }
}

TEST_F(DrawingPlay, ACarriedPenLeavesADotOfItsColourAtItsTipAndOnlyOneWhileHeldStill) {
    PickUp("pen");
    EXPECT_EQ(ShownDots("left"), 0);
    TipTo({60, 700});
    ASSERT_EQ(Dots("left")[0], (Vec2{60, 700}));
    const Platform::Node& dot = *Canvas("left").Renderers()[0];
    EXPECT_EQ(dot.image->color, (Platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(dot.GetRect().Size(), (Vec2{12, 12}));
    RunFrames(5);
    EXPECT_EQ(ShownDots("left"), 1) << "a spot is not painted twice";
    EXPECT_EQ(Canvas("left").CurIdx(), 1);
    EXPECT_EQ(ShownDots("right"), 0);
}

TEST_F(DrawingPlay, ATipOverTwoCanvasesPaintsBothInTheSameFrame) {
    PickUp("pen");
    TipTo({270, 330});
    EXPECT_EQ(Dots("wideA")[0], (Vec2{270, 330}));
    EXPECT_EQ(Dots("wideB")[0], (Vec2{270, 330}));
    TipTo({160, 330});
    EXPECT_EQ(ShownDots("wideA"), 2);
    EXPECT_EQ(ShownDots("wideB"), 1);
}

TEST_F(DrawingPlay, NothingIsPaintedWithoutADrawerOrAfterTheDrop) {
    PickUp("spoon");
    TipTo({60, 700});
    TipTo({100, 700});
    LetGo();
    EXPECT_EQ(ShownDots("left"), 0) << "the spoon carries no drawer";

    PickUp("pen");
    TipTo({60, 700});
    LetGo();
    ASSERT_EQ(ShownDots("left"), 1);
    Obj("pen").RootTransform().SetPosition({100, 700, 0});
    RunFrames(3);
    EXPECT_EQ(ShownDots("left"), 1) << "the drawer was let go with the drop";
}

TEST_F(DrawingPlay, ACanvasWithoutDotsSaysSoAndIgnoresTheTip) {
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "canvas Canvas/Main/empty has a capacity of 0"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "canvas Canvas/Main/huge has a capacity of 2000000000"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error,
                       "canvas Canvas/Main/blind needs a canvas area and a reference image"));
    PickUp("pen");
    TipTo({170, 100});
    TipTo({370, 100});
    EXPECT_TRUE(Canvas("empty").Renderers().empty());
    EXPECT_TRUE(Canvas("huge").Renderers().empty());
    EXPECT_TRUE(Canvas("blind").Renderers().empty());
}

// Five spots painted on a canvas of three dots.
struct RecycleCase {
    const char* canvas;
    float left;  // x of the first spot; the others follow 40 apart
    // spot index (0..4) each dot ends at
    std::vector<int> dotSpots;
};
class DrawingCapacity : public DrawingPlay, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(DrawingCapacity, UsedUpDotsAreReusedOrTheLastFollowsTheTip) {
    const RecycleCase& c = GetParam();
    PickUp("pen");
    std::vector<Vec2> spots;
    for (int i = 0; i < 5; ++i) {
        spots.push_back({c.left + 40.0f * float(i), 700});
        TipTo(spots.back());
    }
    const auto dots = Dots(c.canvas);
    ASSERT_EQ(dots.size(), c.dotSpots.size());
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i], spots[size_t(c.dotSpots[i])]) << "dot " << i;
}

INSTANTIATE_TEST_SUITE_P(Canvases, DrawingCapacity,
                         ::testing::Values(RecycleCase{"left", 40, {0, 1, 4}},
                                           RecycleCase{"right", 310, {3, 4, 2}}),
                         [](const auto& info) { return std::string(info.param.canvas); });

}  // namespace
