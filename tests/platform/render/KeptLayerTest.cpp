#include <functional>
#include <tuple>
#include <vector>

#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

// A fading group of several items whose content is unchanged blends the layer
// it was drawn into down again, at its new alpha, to the pixels a renderer
// drawing it afresh gives; any change inside the group draws the layer again.
namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 0.8f};

struct Group {
    Node* root;
    Node* square;
    Node* label;
    Node* masked;
};

using ChangeCase = Testing::ChangeCase<Group>;

class KeptLayers : public Testing::RenderTest {
protected:
    // A fading group of overlapping images, a label and a rect mask, over an image outside it.
    Group Build(Vec2 at = {0, 0}) {
        Node& canvas = Canvas();
        AddImage(canvas, "under", "", {0, 0}, {400, 400}, {0, 1, 0, 1});
        Group g{};
        g.root = &canvas.CreateChild("group");
        g.root->GetRect().SetAnchoredPosition(at);
        g.root->alphaGroup.emplace();
        g.root->alphaGroup->alpha = 0.1f;
        g.square = &AddImage(*g.root, "one", "", {-40, -60}, {160, 160}, kRed);
        AddImage(*g.root, "two", "", {30, -20}, {160, 160}, kBlue);
        g.label = &g.root->CreateChild("label");
        g.label->GetRect().SetSizeDelta({300, 80});
        g.label->text.emplace();
        g.label->text->text = "Sweet";
        g.label->text->color = {1, 1, 0, 1};
        g.masked = &AddImage(*g.root, "masked", "", {0, 120}, {100, 100}, {1, 1, 1, 1});
        g.masked->rectMask.emplace();
        AddImage(*g.masked, "inside", "", {30, 30}, {100, 100}, kBlue);
        return g;
    }
    // Draws a frame and expects its picture to be a fresh renderer's, with this
    // many layers drawn, and a kept one blended down (once a pass) where `reused`.
    void ExpectDrawn(unsigned layers, bool reused, const std::string& step) {
        Draw();
        ASSERT_TRUE(m_renderer->Drawn()) << step;
        EXPECT_EQ(m_renderer->LastFrame().layers, layers) << step;
        if (reused) {
            EXPECT_GE(m_renderer->LastFrame().keptLayers, 1u) << step;
        }
        EXPECT_EQ(FrameRgba(), Afresh()) << step;
    }
};

// Each case over a frame buffer drawn whole and over one kept (drawn where it changed).
class KeptLayerFade : public KeptLayers, public ::testing::WithParamInterface<bool> {};
class KeptLayerChanges : public KeptLayers, public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {};
}  // namespace

TEST_P(KeptLayerFade, AFadeOfUnchangedContentBlendsTheKeptLayerAtEachStep) {
    m_renderer->SetFrameKept(GetParam());
    Group g = Build();
    ExpectDrawn(1, false, "first");
    for (float alpha : {0.25f, 0.5f, 0.75f, 0.9f}) {
        g.root->alphaGroup->alpha = alpha;
        ExpectDrawn(0, true, "alpha " + std::to_string(alpha));
    }
    // opaque, the group needs no layer and its kept layer goes; fading again draws one anew
    g.root->alphaGroup->alpha = 1.0f;
    ExpectDrawn(0, false, "opaque");
    g.root->alphaGroup->alpha = 0.5f;
    ExpectDrawn(1, false, "fading again");
}

INSTANTIATE_TEST_SUITE_P(Render, KeptLayerFade, ::testing::Bool(),
                         [](const auto& info) { return Testing::FrameKeptName(info.param); });

TEST_P(KeptLayerChanges, AChangeInsideTheGroupDrawsItsLayerAgain) {
    const auto& [change, kept] = GetParam();
    m_renderer->SetFrameKept(kept);
    Group g = Build();
    ExpectDrawn(1, false, "first");
    g.root->alphaGroup->alpha = 0.3f;
    ExpectDrawn(0, true, "faded");
    change.change(g);
    g.root->alphaGroup->alpha = 0.5f;
    ExpectDrawn(1, false, "changed");
    g.root->alphaGroup->alpha = 0.7f;
    ExpectDrawn(0, true, "faded after the change");
}

INSTANTIATE_TEST_SUITE_P(
    Render, KeptLayerChanges,
    ::testing::Combine(
        ::testing::Values(
            ChangeCase{"Coloured", [](Group& g) { g.square->image->color = {1, 0.5f, 0.5f, 1}; }},
            ChangeCase{"Text", [](Group& g) { g.label->text->text = "Treats"; }},
            ChangeCase{"ChildMoved", [](Group& g) { g.square->GetRect().SetAnchoredPosition({-30, -60}); }},
            ChangeCase{"GroupMoved", [](Group& g) { g.root->GetRect().SetAnchoredPosition({0, 10}); }},
            ChangeCase{"ChildHidden", [](Group& g) { g.square->SetActive(false); }},
            ChangeCase{"ChildAdded", [](Group& g) { AddImage(*g.root, "three", "", {0, 0}, {50, 50}, kRed); }},
            ChangeCase{"MaskMoved", [](Group& g) { g.masked->GetRect().SetAnchoredPosition({10, 120}); }},
            ChangeCase{"ScreenResized", [](Group&) { Engine::Current().SetScreenSize({260, 480}); }}),
        ::testing::Bool()),
    Testing::NamedAndFrameKept());

// Two layers are kept; a third fading group is drawn into a layer every frame, as before.
TEST_F(KeptLayers, PastTheirBoundGroupsAreDrawnEveryFrame) {
    std::vector<Group> groups{Build({0, 200}), Build({0, 0}), Build({0, -250})};
    ExpectDrawn(3, false, "first");
    for (Group& g : groups) g.root->alphaGroup->alpha = 0.6f;
    ExpectDrawn(1, true, "faded");
    EXPECT_EQ(m_renderer->LastFrame().keptLayers, 2u);
}

// A kept layer is the size of its group's bounds, wherever they lie; it holds
// the pixels a layer the output's size does (a group drawn past the kept ones
// takes one of those).
TEST_F(KeptLayers, ALayerTheSizeOfItsGroupDrawsAsOneTheOutputsSize) {
    Group g = Build({37.3f, -51.7f});
    g.root->GetRect().SetLocalScale({0.83f, 1.1f, 1});
    ExpectDrawn(1, false, "first");
    g.root->alphaGroup->alpha = 0.6f;
    ExpectDrawn(0, true, "faded");
    const std::vector<uint8_t> sized = FrameRgba();
    // two groups of clear items first take the kept layers; they leave every pixel as it was
    for (int i = 0; i < 2; ++i) {
        Node& ghost = g.root->Parent()->CreateChild("ghost");
        ghost.SetSiblingIndex(0);
        ghost.alphaGroup.emplace();
        ghost.alphaGroup->alpha = 0.5f;
        AddImage(ghost, "a", "", {0, 0}, {540, 960}, {1, 1, 1, 0.001f});
        AddImage(ghost, "b", "", {0, 0}, {540, 960}, {1, 1, 1, 0.001f});
    }
    EXPECT_EQ(sized, Afresh());
}
