#include <functional>
#include <tuple>
#include <vector>

#include "platform/assets/Resources.h"
#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

// A frame that changes nothing drawn is not drawn (the picture on screen
// stays); any change of what is drawn draws the frame again, to the pixels a
// renderer drawing it afresh gives.
namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 0.8f};

// The scene every case changes one thing of.
struct Parts {
    Node* plain;
    Node* star;
    Node* label;
    Node* group;
    Node* masked;
    Node* shape;
    // a picture made at run time
    Node* made;
};

// A picture of 8 x 8 pixels of one colour, made at run time.
SpritePtr Made(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b;
    return Resources::MakeSprite("made", 8, 8, std::move(rgba));
}

using ChangeCase = Testing::ChangeCase<Parts>;

class IdleFrames : public Testing::RenderTest {
protected:
    Parts Build() {
        Node& canvas = Canvas();
        Parts p{};
        p.plain = &AddImage(canvas, "plain", "", {-60, 100}, {160, 160}, kRed);
        p.star = &AddImage(canvas, "star", "ui/star", {0, 120}, {160, 160});
        p.label = &canvas.CreateChild("label");
        p.label->GetRect().SetSizeDelta({400, 100});
        p.label->text.emplace();
        p.label->text->text = "Sweet";
        p.label->text->color = {1, 1, 0, 1};
        p.group = &canvas.CreateChild("group");
        p.group->alphaGroup.emplace();
        p.group->alphaGroup->alpha = 0.5f;
        AddImage(*p.group, "one", "", {-40, -200}, {120, 120}, kRed);
        AddImage(*p.group, "two", "", {20, -180}, {120, 120}, kBlue);
        p.masked = &AddImage(canvas, "masked", "", {-150, -380}, {100, 100}, {0, 1, 0, 1});
        p.masked->rectMask.emplace();
        AddImage(*p.masked, "inside", "", {30, 30}, {100, 100}, kBlue);
        p.shape = &AddImage(canvas, "shape", "ui/star", {150, -380}, {160, 160});
        p.shape->shapeMask.emplace();
        AddImage(*p.shape, "under", "", {20, 0}, {160, 160}, kRed);
        p.made = &AddImage(canvas, "made", "", {200, 300}, {80, 80});
        p.made->image->sprite = Made(255, 0, 255);
        return p;
    }
    bool Drawn() const { return m_renderer->Drawn(); }
};

// Each change drawn whole, and drawn over the kept frame where it changed.
class IdleFrameChanges : public IdleFrames, public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {};
}  // namespace

TEST_F(IdleFrames, AFrameThatChangesNothingIsNotDrawnAndItsPictureStays) {
    Build();
    Draw();
    EXPECT_TRUE(Drawn());
    const std::vector<uint8_t> shown = FrameRgba();
    for (int i = 0; i < 3; ++i) {
        Draw();
        EXPECT_FALSE(Drawn()) << i;
        EXPECT_EQ(m_renderer->LastFrame().drawCalls, 0u);
    }
    // a read-back of such a frame draws it, to the same picture
    m_renderer->DrawForReadBack(*m_engine);
    EXPECT_TRUE(Drawn());
    ASSERT_TRUE(s_window->ReadFrame(m_frame));
    EXPECT_EQ(FrameRgba(), shown);
}

TEST_F(IdleFrames, ALostPictureIsDrawnAgain) {
    Build();
    Draw();
    m_renderer->Invalidate();
    Draw();
    EXPECT_TRUE(Drawn());
}

TEST_F(IdleFrames, ChangesNobodySeesDrawNothing) {
    Parts p = Build();
    Node& bare = Canvas().CreateChild("no parts");
    Node& away = AddImage(*p.group, "far away", "", {5000, 0}, {10, 10}, kRed);
    Node& clear = AddImage(*p.masked, "clear", "", {0, 0}, {10, 10}, {1, 1, 1, 0});
    Draw();
    bare.GetRect().SetAnchoredPosition({40, 40});
    away.GetRect().SetAnchoredPosition({6000, 0});
    clear.GetRect().SetLocalScale({3, 3, 1});
    p.label->SetName("renamed");
    Draw();
    EXPECT_FALSE(Drawn());
}

TEST_P(IdleFrameChanges, DrawTheFrameAgainAsAFreshRendererWould) {
    const auto& [change, kept] = GetParam();
    ASSERT_TRUE(s_window->KeepsFrame()) << "llvmpipe's offscreen frame is kept";
    m_renderer->SetFrameKept(kept);
    Parts p = Build();
    Draw();
    Draw();
    ASSERT_FALSE(Drawn());
    change.change(p);
    Draw();
    EXPECT_TRUE(Drawn());
    const std::vector<uint8_t> drawn = FrameRgba();
    EXPECT_EQ(drawn, Afresh());
    Draw();
    EXPECT_FALSE(Drawn()) << "drawn once, then idle again";
}

INSTANTIATE_TEST_SUITE_P(
    Render, IdleFrameChanges,
    ::testing::Combine(::testing::Values(
        ChangeCase{"Moved", [](Parts& p) { p.plain->GetRect().SetAnchoredPosition({-50, 100}); }},
        ChangeCase{"Scaled", [](Parts& p) { p.star->GetRect().SetLocalScale({1.2f, 1, 1}); }},
        ChangeCase{"Turned", [](Parts& p) { p.star->GetRect().SetLocalEulerAngles({0, 0, 10}); }},
        ChangeCase{"Resized", [](Parts& p) { p.plain->GetRect().SetSizeDelta({150, 160}); }},
        ChangeCase{"Coloured", [](Parts& p) { p.star->image->color = {1, 0.5f, 0.5f, 1}; }},
        ChangeCase{"AnotherSprite",
                   [](Parts& p) { p.star->image->sprite = Engine::Current().GetResources().GetSprite("ui/white"); }},
        // the picture freed first: the new one may well be made where it was
        ChangeCase{"PictureMadeAgain",
                   [](Parts& p) {
                       p.made->image->sprite.reset();
                       p.made->image->sprite = Made(0, 255, 255);
                   }},
        ChangeCase{"Filled",
                   [](Parts& p) {
                       p.plain->image->fillMethod = FillMethod::Radial360;
                       p.plain->image->fillAmount = 0.6f;
                   }},
        ChangeCase{"Text", [](Parts& p) { p.label->text->text = "Treats"; }},
        ChangeCase{"TextColour", [](Parts& p) { p.label->text->color = {0, 1, 1, 1}; }},
        ChangeCase{"TextSize", [](Parts& p) { p.label->text->fontSize = 30; }},
        ChangeCase{"Hidden", [](Parts& p) { p.star->SetActive(false); }},
        ChangeCase{"ChildHidden", [](Parts& p) { p.group->Child(1)->SetActive(false); }},
        ChangeCase{"Reordered", [](Parts& p) { p.plain->SetAsLastSibling(); }},
        ChangeCase{"Added", [](Parts& p) { AddImage(*p.group, "three", "", {0, -150}, {50, 50}, kRed); }},
        ChangeCase{"GroupFaded", [](Parts& p) { p.group->alphaGroup->alpha = 0.7f; }},
        ChangeCase{"GroupMoved", [](Parts& p) { p.group->GetRect().SetAnchoredPosition({0, 10}); }},
        ChangeCase{"RectMaskOff", [](Parts& p) { p.masked->rectMask->enabled = false; }},
        ChangeCase{"MaskMoved", [](Parts& p) { p.masked->GetRect().SetAnchoredPosition({-140, -380}); }},
        ChangeCase{"ShapeMaskOff", [](Parts& p) { p.shape->shapeMask->enabled = false; }},
        ChangeCase{"ShapeMaskShown", [](Parts& p) { p.shape->shapeMask->showGraphic = false; }},
        ChangeCase{"ShapeMaskSprite",
                   [](Parts& p) { p.shape->image->sprite = Engine::Current().GetResources().GetSprite("ui/white"); }},
        ChangeCase{"ScreenResized", [](Parts&) { Engine::Current().SetScreenSize({260, 480}); }}),
        ::testing::Bool()),
    Testing::NamedAndFrameKept());

TEST_F(IdleFrames, SmallChangesOverAKeptFrameRedrawOnlyWhereTheyWereAndAre) {
    m_renderer->SetFrameKept(true);
    Parts p = Build();
    Draw();
    EXPECT_EQ(m_renderer->LastFrame().drawnPixels, unsigned(kWidth * kHeight));
    // 160 units square moved by 10: 85 x 80 pixels, one more on each side for the rounding out
    p.plain->GetRect().SetAnchoredPosition({-50, 100});
    Draw();
    EXPECT_LE(m_renderer->LastFrame().drawnPixels, 87u * 82u);
    EXPECT_GE(m_renderer->LastFrame().drawnPixels, 85u * 80u);
    // two changes far apart: a box each, not the box around both
    p.plain->image->color = {0, 1, 0, 1};
    p.masked->GetRect().SetAnchoredPosition({-140, -380});
    Draw();
    EXPECT_LE(m_renderer->LastFrame().drawnPixels, 82u * 82u + 70u * 70u);
    EXPECT_EQ(FrameRgba(), Afresh());
    // a read-back of an idle frame finds the kept picture without drawing
    Draw();
    m_renderer->DrawForReadBack(*m_engine);
    EXPECT_FALSE(Drawn());
    // unless the picture was lost
    m_renderer->Invalidate();
    m_renderer->DrawForReadBack(*m_engine);
    EXPECT_TRUE(Drawn());
    // more than half the frame changed: it is drawn whole
    AddImage(Canvas(), "over all", "", {}, {540, 960}, {1, 1, 1, 0.5f});
    Draw();
    EXPECT_EQ(m_renderer->LastFrame().drawnPixels, unsigned(kWidth * kHeight));
}

TEST_F(IdleFrames, ItemsThatChangeTheirOrderRedrawTheWholeFrame) {
    m_renderer->SetFrameKept(true);
    Parts p = Build();
    Draw();
    p.star->SetSiblingIndex(0);
    Draw();
    EXPECT_EQ(m_renderer->LastFrame().drawnPixels, unsigned(kWidth * kHeight));
    EXPECT_EQ(FrameRgba(), Afresh());
}
