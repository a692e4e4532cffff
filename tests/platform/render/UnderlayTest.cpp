#include <functional>
#include <string>
#include <tuple>

#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

// What changes over a still scene of much overdraw (a fade, a flash) is drawn
// over a copy of the scene kept from the frame before, to the pixels a
// renderer drawing it afresh gives; a change in the scene draws it again.
namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 0.8f};

struct OverCase {
    const char* name;
    // what changes, over the scene; `parent` is where it goes
    std::function<Node&(Node& parent)> build;
    // its look at step t (0 to 1)
    std::function<void(Node& top, float t)> step;
    // the scene's parent for it is a node with an upright rect mask
    bool masked = false;
};
void PrintTo(const OverCase& c, std::ostream* out) { *out << c.name; }

Node& FadingCard(Node& parent) {
    Node& group = parent.CreateChild("fading");
    group.alphaGroup.emplace();
    AddImage(group, "dim", "ui/white", {}, {540, 960}, {0.2f, 0.08f, 0.16f, 0.6f});
    AddImage(group, "card", "ui/panel", {0, 40}, {400, 300});
    Node& label = group.CreateChild("label");
    label.GetRect().SetSizeDelta({300, 80});
    label.text.emplace();
    label.text->text = "Sweet";
    label.text->color = {1, 1, 0, 1};
    return group;
}

class Underlay : public Testing::RenderTest, public ::testing::WithParamInterface<std::tuple<OverCase, bool>> {
protected:
    // A still scene drawing the screen one and a half times over.
    Node* BuildScene(Node& canvas) {
        AddImage(canvas, "background", "menu/background", {}, {540, 960});
        Node* moved = &AddImage(canvas, "half", "ui/panel", {0, 200}, {540, 480}, {1, 1, 1, 0.9f});
        AddImage(canvas, "star", "ui/star", {0, 120}, {160, 160});
        Node& group = canvas.CreateChild("group");
        group.alphaGroup.emplace();
        group.alphaGroup->alpha = 0.5f;
        AddImage(group, "one", "", {-40, -200}, {120, 120}, kRed);
        AddImage(group, "two", "", {20, -180}, {120, 120}, kBlue);
        return moved;
    }
    void ExpectDrawn(bool underlaid, const std::string& step) {
        Draw();
        ASSERT_TRUE(m_renderer->Drawn()) << step;
        EXPECT_EQ(m_renderer->LastFrame().underlaidItems > 0, underlaid) << step;
        EXPECT_EQ(FrameRgba(), Afresh()) << step;
    }
};
}  // namespace

TEST_P(Underlay, CopiesTheStillSceneUnderWhatChanges) {
    const auto& [c, kept] = GetParam();
    m_renderer->SetFrameKept(kept);
    Node& canvas = Canvas();
    Node* parent = &canvas;
    if (c.masked) {
        parent = &canvas.CreateChild("masked");
        parent->GetRect().SetSizeDelta({500, 900});
        parent->rectMask.emplace();
    }
    Node* moved = BuildScene(*parent);
    ExpectDrawn(false, "the scene");
    Node& top = c.build(*parent);
    c.step(top, 0.1f);
    ExpectDrawn(false, "drawn over the scene, which is kept");
    for (float t : {0.3f, 0.6f, 1.0f}) {
        c.step(top, t);
        ExpectDrawn(true, "over the kept scene at " + std::to_string(t));
    }
    moved->GetRect().SetAnchoredPosition({0, 190});
    c.step(top, 0.5f);
    ExpectDrawn(false, "the scene changed");
    c.step(top, 0.4f);
    ExpectDrawn(false, "drawn over the scene, which is kept again");
    c.step(top, 0.3f);
    ExpectDrawn(true, "over the scene kept again");
    top.SetActive(false);
    ExpectDrawn(false, "nothing over the scene");
}

INSTANTIATE_TEST_SUITE_P(
    Render, Underlay,
    ::testing::Combine(
        ::testing::Values(
            OverCase{"Fade", FadingCard, [](Node& top, float t) { top.alphaGroup->alpha = t; }},
            OverCase{"FadeInsideARectMask", FadingCard, [](Node& top, float t) { top.alphaGroup->alpha = t; }, true},
            OverCase{"Flash",
                     [](Node& parent) -> Node& { return AddImage(parent, "flash", "ui/white", {}, {540, 960}); },
                     [](Node& top, float t) { top.image->color = {1, 1, 1, 1 - t * 0.9f}; }}),
        ::testing::Bool()),
    Testing::NamedAndFrameKept());

// A scene that overlaps little is drawn as it is, without an underlay.
TEST_F(Underlay, IsNotKeptForASceneOfLittleOverdraw) {
    Node& canvas = Canvas();
    AddImage(canvas, "background", "menu/background", {}, {540, 960});
    Node& top = FadingCard(canvas);
    for (float alpha : {0.2f, 0.4f, 0.6f}) {
        top.alphaGroup->alpha = alpha;
        Draw();
        EXPECT_EQ(m_renderer->LastFrame().underlaidItems, 0u);
    }
}
