/*
 * Draws small scenes and compares a few pixels of the resulting frame with the colours expected
 * there. Each table entry pairs a function that fills an empty canvas with the pixels to probe,
 * and one parameterised test builds the scene, draws a frame and checks the probes. Most probes
 * sit just inside or outside an edge, so a wrong size, clip or blend changes at least one of them.
 * Scenes are laid out in canvas units with y pointing up, while probes are in screen pixels with y
 * pointing down. A separate test covers the order between a kept scene and the active one.
 */
#include <functional>

#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;
using Testing::Rgba;

namespace {
// Screen 270 x 480, canvas 540 x 960 units: a unit is half a pixel and the
// canvas centre is pixel (135, 240).
constexpr int kCx = 135, kCy = 240;
// The Rgba values are bytes read back from the frame, the Color values are tints from 0 to 1.
// Black is also what a pixel shows where nothing was drawn.
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
constexpr Color kRedColor{1, 0, 0, 1}, kBlueColor{0, 0, 1, 1};

struct Probe {
    int x, y;
    Rgba expected;
};
struct DrawCase {
    const char* name;
    std::function<void(Node& canvas)> build;
    std::vector<Probe> probes;
};
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

// At the default size the square reaches 50 pixels from the centre on each side, which is why
// probes at 48 expect red and those at 52 black.
Node& Red(Node& parent, Vec2 size = {200, 200}) {
    return AddImage(parent, "red", "ui/white", {}, size, kRedColor);
}

// The meaning of origin depends on the method: 0 and 1 are left and right for Horizontal, bottom
// and top for Vertical, while for Radial360 0 is the top and 2 the bottom. A Vertical amount of
// 0.25 from the bottom fills the lowest 25 of the 100 pixel rows, from kCy + 25 to kCy + 50.
Node& Filled(Node& canvas, FillMethod method, float amount, int origin) {
    Node& n = Red(canvas);
    n.image->fillMethod = method;
    n.image->fillAmount = amount;
    n.image->fillOrigin = origin;
    return n;
}

const DrawCase kCases[] = {
    {"TintedImageCoversItsRect",
     [](Node& c) { Red(c); },
     {{kCx, kCy, kRed}, {kCx + 48, kCy - 48, kRed}, {kCx + 52, kCy, kBlack}, {kCx, kCy + 52, kBlack}}},
    {"RotationTurnsAboutThePivot",
     [](Node& c) {
         // The bar is 200 by 20 pixels; upright it reaches 100 pixels above and below the centre
         // but only 10 to the sides.
         Red(c, {400, 40}).GetRect().SetLocalEulerAngles({0, 0, 90});
     },
     {{kCx, kCy - 80, kRed}, {kCx, kCy + 80, kRed}, {kCx + 80, kCy, kBlack}}},
    {"PivotPlacesTheRect",
     [](Node& c) {
         Node& n = Red(c, {100, 100});
         // With the pivot in the lower left corner the rect extends 50 pixels right and up from
         // the canvas centre.
         n.GetRect().SetPivot({0, 0});
     },
     {{kCx + 25, kCy - 25, kRed}, {kCx - 25, kCy - 25, kBlack}, {kCx + 25, kCy + 25, kBlack}}},
    {"ScaleStretchesEachAxis",
     [](Node& c) {
         // Gives 200 by 50 units, so the edges lie 50 pixels to the sides and 12.5 above and
         // below.
         Red(c, {100, 100}).GetRect().SetLocalScale({2, 0.5f, 1});
     },
     {{kCx + 45, kCy, kRed}, {kCx, kCy - 20, kBlack}, {kCx + 55, kCy, kBlack}}},
    {"ColourAlphaBlendsOverWhatIsBelow",
     [](Node& c) {
         // Half of white over black is 127.5, read back as 128.
         AddImage(c, "grey", "ui/white", {}, {200, 200}, {1, 1, 1, 0.5f});
     },
     {{kCx, kCy, {128, 128, 128, 255}}}},
    {"ImageWithoutSpriteIsAPlainRectangle",
     [](Node& c) {
         AddImage(c, "plain", "", {}, {200, 200}, {0, 0, 1, 1});
     },
     {{kCx, kCy, kBlue}, {kCx + 60, kCy, kBlack}}},
    {"HorizontalFillFromTheLeft",
     [](Node& c) { Filled(c, FillMethod::Horizontal, 0.5f, 0); },
     {{kCx - 25, kCy, kRed}, {kCx + 25, kCy, kBlack}}},
    {"HorizontalFillFromTheRight",
     [](Node& c) { Filled(c, FillMethod::Horizontal, 0.5f, 1); },
     {{kCx - 25, kCy, kBlack}, {kCx + 25, kCy, kRed}}},
    {"VerticalFillFromTheBottom",
     [](Node& c) { Filled(c, FillMethod::Vertical, 0.25f, 0); },
     {{kCx, kCy + 40, kRed}, {kCx, kCy, kBlack}, {kCx, kCy - 40, kBlack}}},
    {"VerticalFillFromTheTop",
     [](Node& c) { Filled(c, FillMethod::Vertical, 0.25f, 1); },
     {{kCx, kCy - 40, kRed}, {kCx, kCy + 40, kBlack}}},
    {"RadialFillRunsClockwiseFromTheTop",
     [](Node& c) { Filled(c, FillMethod::Radial360, 0.25f, 0); },
     {{kCx + 25, kCy - 25, kRed}, {kCx - 25, kCy - 25, kBlack}, {kCx + 25, kCy + 25, kBlack}}},
    {"RadialFillFromTheBottomPassesTheLeft",
     [](Node& c) { Filled(c, FillMethod::Radial360, 0.5f, 2); },
     {{kCx - 25, kCy - 25, kRed}, {kCx - 25, kCy + 25, kRed}, {kCx + 25, kCy - 25, kBlack}}},
    {"EmptyFillDrawsNothing",
     [](Node& c) { Filled(c, FillMethod::Vertical, 0.0f, 0); },
     {{kCx, kCy + 40, kBlack}}},
    {"AlphaGroupFadesItsSubtreeAsOne",
     [](Node& c) {
         Node& g = c.CreateChild("group");
         g.alphaGroup.emplace();
         // The children are combined at full strength first and the result is faded once. Fading
         // each on its own would let the red show through where they overlap, giving about (64, 0,
         // 128) instead of (0, 0, 128).
         g.alphaGroup->alpha = 0.5f;
         AddImage(g, "red", "ui/white", {-50, 0}, {200, 200}, kRedColor);
         AddImage(g, "blue", "ui/white", {50, 0}, {200, 200}, kBlueColor);
     },
     // where they overlap only the blue one shows, at half strength
     {{kCx - 40, kCy, {128, 0, 0, 255}}, {kCx, kCy, {0, 0, 128, 255}}, {kCx + 40, kCy, {0, 0, 128, 255}}}},
    {"FadingLayerTouchesOnlyTheGroupsBounds",
     [](Node& c) {
         AddImage(c, "under", "", {}, {540, 960}, kBlueColor);
         Node& g = c.CreateChild("group");
         g.alphaGroup.emplace();
         g.alphaGroup->alpha = 0.5f;
         // Together the two squares span 40 pixels to each side and 25 up and down. The probes
         // beyond that must stay pure blue, so the layer may not darken what lies outside it.
         AddImage(g, "a", "ui/white", {-30, 0}, {100, 100}, kRedColor);
         AddImage(g, "b", "ui/white", {30, 0}, {100, 100}, kRedColor);
     },
     {{kCx, kCy, {128, 0, 128, 255}}, {kCx + 60, kCy, kBlue}, {kCx, kCy + 40, kBlue}, {5, 5, kBlue}}},
    {"FadingGroupFillingTheMaskItIsClippedToShows",
     [](Node& c) {
         // the layer's bounds are the clip rectangle around it, off the screen's middle
         Node& mask = AddImage(c, "mask", "", {0, 200}, {200, 200}, {0, 0, 0, 0});
         mask.rectMask.emplace();
         Node& g = mask.CreateChild("group");
         g.alphaGroup.emplace();
         g.alphaGroup->alpha = 0.5f;
         // The two images fill the mask exactly, its upper and lower half, and are probed 25
         // pixels above and below its centre at kCy - 100.
         AddImage(g, "top", "ui/white", {0, 50}, {200, 100}, kRedColor);
         AddImage(g, "bottom", "ui/white", {0, -50}, {200, 100}, kRedColor);
     },
     {{kCx, kCy - 100 + 25, {128, 0, 0, 255}}, {kCx, kCy - 100 - 25, {128, 0, 0, 255}}, {kCx, kCy, kBlack}}},
    {"FadingGroupOfOneImageIsThatImageFainter",
     [](Node& c) {
         Node& g = c.CreateChild("group");
         g.alphaGroup.emplace();
         g.alphaGroup->alpha = 0.5f;
         Node& inner = g.CreateChild("inner");
         inner.alphaGroup.emplace();
         // Nested groups multiply: 0.5 * 0.5 leaves a quarter of 255, about 64.
         inner.alphaGroup->alpha = 0.5f;
         Red(inner);
     },
     {{kCx, kCy, {64, 0, 0, 255}}, {kCx + 60, kCy, kBlack}}},
    {"TransparentAlphaGroupHidesItsSubtree",
     [](Node& c) {
         Node& g = c.CreateChild("group");
         g.alphaGroup.emplace();
         g.alphaGroup->alpha = 0;
         Red(g);
     },
     {{kCx, kCy, kBlack}}},
    {"RectMaskClipsChildren",
     [](Node& c) {
         Node& m = AddImage(c, "mask", "", {}, {100, 100}, {0, 0, 0, 0});
         // The mask clips by its rect, although its own image is fully transparent. It reaches 25
         // pixels from the centre and the child 75, so the probes at 40 are black only because of
         // the clip.
         m.rectMask.emplace();
         Red(m, {300, 300});
     },
     {{kCx, kCy, kRed}, {kCx + 20, kCy - 20, kRed}, {kCx + 40, kCy, kBlack}, {kCx, kCy + 40, kBlack}}},
    {"DisabledRectMaskClipsNothing",
     [](Node& c) {
         Node& m = c.CreateChild("mask");
         m.rectMask.emplace();
         // The component is present but switched off, so the child shows beyond the mask's rect.
         m.rectMask->enabled = false;
         Red(m, {300, 300});
     },
     {{kCx + 40, kCy, kRed}}},
    {"TurnedRectMaskClipsToItsOwnShape",
     [](Node& c) {
         Node& m = c.CreateChild("mask");
         m.GetRect().SetSizeDelta({200, 200});
         // The turned square's corners lie about 71 pixels from the centre, so (60, 0) is inside.
         // At (45, -45) the offsets add up to 90, more than 71, so the point is outside although
         // the upright box around the square contains it.
         m.GetRect().SetLocalEulerAngles({0, 0, 45});
         m.rectMask.emplace();
         Red(m, {400, 400});
     },
     // a point on the diagonal inside the square's box but outside the square
     {{kCx + 60, kCy, kRed}, {kCx + 45, kCy - 45, kBlack}, {kCx - 45, kCy + 45, kBlack}}},
    // turned and scaled past float range, its box is NaN: it clips everything away
    // (under the sanitizers, converting that box to pixels would be a report)
    {"RectMaskScaledToNaNClipsEverything",
     [](Node& c) {
         Node& m = c.CreateChild("mask");
         m.GetRect().SetSizeDelta({200, 200});
         m.GetRect().SetLocalEulerAngles({0, 0, 45});
         // 3e38 still fits in a float, whose largest value is about 3.4e38; it is the
         // multiplication by the mask's size that leaves the range.
         m.GetRect().SetLocalScale({3e38f, 3e38f, 1});
         m.rectMask.emplace();
         Red(m, {400, 400});
     },
     {{kCx, kCy, kBlack}}},
    {"ShapeMaskClipsChildrenToTheImage",
     [](Node& c) {
         Node& m = AddImage(c, "mask", "ui/circle", {}, {200, 200});
         m.shapeMask.emplace();
         // The circle is not drawn but still clips, with a radius of 50 pixels: (45, 0) is inside,
         // while (45, -45) is about 64 away and is cut.
         m.shapeMask->showGraphic = false;
         Red(m);
     },
     {{kCx, kCy, kRed}, {kCx + 45, kCy, kRed}, {kCx + 45, kCy - 45, kBlack}, {kCx - 45, kCy + 45, kBlack}}},
    // the mask's image covers only part of its rect: children beyond it are cut away
    {"ShapeMaskCutByItsFillHidesTheRest",
     [](Node& c) {
         Node& m = AddImage(c, "mask", "ui/circle", {}, {200, 200});
         m.image->fillMethod = FillMethod::Horizontal;
         // Only the left half of the circle remains as a mask. The child reaches 100 pixels to
         // each side, so without the clip it would show at all three probes.
         m.image->fillAmount = 0.5f;
         m.shapeMask.emplace();
         m.shapeMask->showGraphic = false;
         Red(m, {400, 400});
     },
     {{kCx - 30, kCy, kRed}, {kCx + 30, kCy, kBlack}, {kCx - 80, kCy, kBlack}}},
    {"ShapeMaskKeptToItsAspectHidesTheRest",
     [](Node& c) {
         Node& m = AddImage(c, "mask", "ui/circle", {}, {400, 200});
         // The circle keeps its shape and spans 50 pixels to each side in a rect that spans 100,
         // so the probes at 80 are inside the rect but outside the mask.
         m.image->preserveAspect = true;
         m.shapeMask.emplace();
         m.shapeMask->showGraphic = false;
         Red(m, {400, 400});
     },
     {{kCx, kCy, kRed}, {kCx + 80, kCy, kBlack}, {kCx - 80, kCy, kBlack}}},
    {"RectMaskInsideAShapeMaskClipsBoth",
     [](Node& c) {
         Node& m = AddImage(c, "mask", "ui/circle", {}, {200, 200});
         m.shapeMask.emplace();
         m.shapeMask->showGraphic = false;
         Node& inner = m.CreateChild("clip");
         inner.GetRect().SetSizeDelta({100, 100});
         // The clip covers the upper right quarter of the circle's rect. The probe at (-10, -25)
         // is in the circle but not in the clip, and (48, -48) is in the clip but about 68 pixels
         // from the centre, beyond the circle.
         inner.GetRect().SetAnchoredPosition({50, 50});
         inner.rectMask.emplace();
         Red(inner, {400, 400});
     },
     {{kCx + 25, kCy - 25, kRed}, {kCx - 10, kCy - 25, kBlack}, {kCx + 25, kCy + 10, kBlack},
      {kCx + 48, kCy - 48, kBlack}}},
    {"ShapeMaskShowsItsGraphicUnderTheChildren",
     [](Node& c) {
         Node& m = AddImage(c, "mask", "ui/circle", {}, {200, 200}, kBlueColor);
         // showGraphic is left at its default here, so the blue circle is drawn as well and shows
         // around the red child, which reaches 30 pixels.
         m.shapeMask.emplace();
         Red(m, {60, 60});
     },
     {{kCx, kCy, kRed}, {kCx + 40, kCy, kBlue}, {kCx + 45, kCy - 45, kBlack}}},
    {"InactiveNodesAreSkipped", [](Node& c) { Red(c).SetActive(false); }, {{kCx, kCy, kBlack}}},
    {"LaterSiblingsDrawOver",
     [](Node& c) {
         Red(c);
         AddImage(c, "blue", "ui/white", {}, {100, 100}, kBlueColor);
     },
     {{kCx, kCy, kBlue}, {kCx + 40, kCy, kRed}}},
};

class Draws : public Testing::RenderTest, public ::testing::WithParamInterface<DrawCase> {};
}  // namespace

TEST_P(Draws, WhatThePlayerSees) {
    // The scene is built afresh for each case, and a failed probe does not stop the remaining ones
    // from being checked.
    GetParam().build(Canvas());
    Draw();
    for (const Probe& p : GetParam().probes)
        EXPECT_PRED3(Testing::Near, At(p.x, p.y), p.expected, 3) << "at pixel (" << p.x << ", " << p.y << ")";
}

// GoogleTest needs the names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Render, Draws, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
using DrawOrder = Testing::RenderTest;
}

TEST_F(DrawOrder, PersistentScenesDrawOverTheActiveOne) {
    Node& kept = m_engine->ActiveScene().CreateRoot("Kept");
    // The kept root gets its own scaler with the same reference size, so 100 units are 50 pixels
    // here too.
    kept.scaler.emplace();
    kept.scaler->referenceResolution = {540, 960};
    AddImage(kept, "green", "ui/white", {}, {100, 100}, {0, 1, 0, 1});
    m_engine->KeepAcrossLoads(kept);
    // The red square is larger and added later, yet the green one must lie on top: green at the
    // centre, red at 40 pixels, where the green square has already ended at 25.
    Red(Canvas());
    Draw();
    EXPECT_PRED3(Testing::Near, At(kCx, kCy), kGreen, 3);
    EXPECT_PRED3(Testing::Near, At(kCx + 40, kCy), kRed, 3);
}
