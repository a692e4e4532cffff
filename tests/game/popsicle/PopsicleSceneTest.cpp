// The game's own popsicle scene played as a child plays it: the pour button
// pressed and held, a flavour tapped, the stick put in.
#include <gtest/gtest.h>

#include "game/popsicle/NibboPopsicle.h"
#include "platform/scene/Node.h"
#include "pretend/components/effects/PtdParticle.h"
#include "pretend/components/effects/PtdParticleController.h"
#include "tests/game/GamePlay.h"

using Platform::RawPointer;

namespace {
// frames of holding that fill the mould from empty: 532 units at 70 a second, and some
constexpr int kFramesToFill = 500;

class PopsicleScene : public GameTesting::GamePlay {
protected:
    void SetUp() override {
        GamePlay::SetUp();
        Testing::AcceptPrivacyPolicy(m_storage.Path());
        LoadContent("popsicle");
    }
    void HoldPanel(int frames) {
        const Platform::Vec2 panel = CentreOf("Canvas/Main/icepanel");
        Pointer(RawPointer::Type::Down, panel);
        RunFrames(frames);
        Pointer(RawPointer::Type::Up, panel);
    }
    Platform::Node& Splash() const { return NodeAt("Canvas/Main/Mould/Inside/Splash"); }
    float Shown(std::string_view hint) const {
        return NodeAt("Canvas/Main/" + std::string(hint)).GetRect().LocalScale().x;
    }
};
}  // namespace

TEST_F(PopsicleScene, TheSplashTakesTheFlavoursColourAndNeverLeavesTheMould) {
    ASSERT_NE(m_engine->ActiveScene().Find("Canvas/Main/Mould/Inside/Splash"), nullptr)
        << "the splash lies inside the mould's shape";
    TapNode("Canvas/Main/flavor14");
    RunFrames(2);
    const Platform::Vec2 panel = CentreOf("Canvas/Main/icepanel");
    Pointer(RawPointer::Type::Down, panel);
    RunFrames(30);
    auto* drops = Splash().GetBehaviour<Pavrel::Pretend::PtdParticleController>();
    ASSERT_NE(drops, nullptr) << "the splash rect is the particle controller's";
    ASSERT_FALSE(drops->GetParticles().empty());
    const Platform::Color red = Pavrel::Game::NibboPopsicle::FlavorColor(14);
    for (const auto& drop : drops->GetParticles()) {
        ASSERT_TRUE(drop && drop->GetNode().image);
        // the particles fade in and out by their alpha
        const Platform::Color c = drop->GetNode().image->color;
        EXPECT_EQ((Platform::Color{c.r, c.g, c.b, red.a}), red) << "drops are the flavour's colour, not white";
    }
    // held on until the mould is full: the drops go with the fill, clipped to the mould's shape
    RunFrames(kFramesToFill);
    Pointer(RawPointer::Type::Up, panel);
    EXPECT_FALSE(Splash().ActiveInTree()) << "no drops fly once the mould is full";
    const Platform::Node& inside = NodeAt("Canvas/Main/Mould/Inside");
    EXPECT_TRUE(inside.shapeMask && inside.shapeMask->enabled);
    EXPECT_EQ(Splash().Parent(), &inside);
}

TEST_F(PopsicleScene, APressAfterTheMouldIsFullBringsNoHintBack) {
    HoldPanel(kFramesToFill);
    RunFrames(60);
    EXPECT_EQ(Shown("StickHint"), 1.0f) << "the stick is asked for";
    Game().BroadcastEvent(Obj("Stick"), Pavrel::Pretend::BaseSenderEv("stick", "stick_in"));
    RunFrames(60);
    EXPECT_EQ(Shown("StickHint"), 0.0f);
    EXPECT_EQ(Shown("Yummy"), 1.0f);
    HoldPanel(10);
    RunFrames(60);
    EXPECT_EQ(Shown("StickHint"), 0.0f) << "\"Now put the stick in!\" stays away behind \"Yummy!\"";
    EXPECT_EQ(Shown("Yummy"), 1.0f);
}
