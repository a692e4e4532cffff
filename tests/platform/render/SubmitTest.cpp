// What a frame hands to the GPU: nothing that cannot be seen, and no layer
// where drawing straight shows the same.
#include <functional>

#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

namespace {
// A scene to build and the exact counts its frame must report. Each visible image here costs four
// vertices.
struct SubmitCase {
    const char* name;
    std::function<void(Node& canvas)> build;
    unsigned vertices;
    unsigned layers;
};
// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the case.
void PrintTo(const SubmitCase& c, std::ostream* out) { *out << c.name; }

Node& Group(Node& parent, float alpha) {
    Node& g = parent.CreateChild("group");
    g.alphaGroup.emplace();
    g.alphaGroup->alpha = alpha;
    return g;
}

const SubmitCase kSubmitCases[] = {
    {"ImagesOffScreenAreNotSubmitted",
     [](Node& c) {
         // The canvas reaches from -270 to 270 units across and from -480 to 480 up. The nearest
         // of these images starts at 350 and the one below ends at -650, so only "on" adds its
         // four vertices.
         for (int i = 0; i < 20; ++i) AddImage(c, "off", "ui/star", {float(400 + i * 50), 0}, {100, 100});
         AddImage(c, "below", "ui/star", {0, -700}, {100, 100});
         AddImage(c, "on", "ui/star", {0, 0}, {100, 100});
     },
     4, 0},
    {"AnImageOverlappingTheEdgeIsSubmitted",
     [](Node& c) { AddImage(c, "edge", "ui/star", {300, 0}, {100, 100}); }, 4, 0},
    {"ChildrenOutsideARectMaskAreNotSubmitted",
     [](Node& c) {
         // The mask's own image is fully transparent and adds no vertices. It spans -50 to 50:
         // "in" lies within that, while "out" spans 175 to 225, which is still on the screen, so
         // only the mask can leave it out.
         Node& m = AddImage(c, "mask", "", {}, {100, 100}, {0, 0, 0, 0});
         m.rectMask.emplace();
         AddImage(m, "in", "ui/star", {20, 0}, {50, 50});
         AddImage(m, "out", "ui/star", {200, 0}, {50, 50});
     },
     4, 0},
    {"LabelsOffScreenAreNotSubmitted",
     [](Node& c) {
         Node& n = c.CreateChild("label");
         // A height of 60 around 900 spans 870 to 930, wholly above the top edge at 480.
         n.GetRect().SetAnchoredPosition({0, 900});
         n.GetRect().SetSizeDelta({300, 60});
         n.text.emplace();
         n.text->text = "away";
     },
     0, 0},
    {"AnOpaqueGroupNeedsNoLayer",
     [](Node& c) {
         // At alpha 1 the overlap of the two images looks the same with or without a layer, so
         // only their 4 + 4 vertices are expected.
         Node& g = Group(c, 1);
         AddImage(g, "a", "ui/star", {-20, 0}, {100, 100});
         AddImage(g, "b", "ui/star", {20, 0}, {100, 100});
     },
     8, 0},
    {"AFadingGroupOfOneImageNeedsNoLayer",
     [](Node& c) { AddImage(Group(c, 0.5f), "a", "ui/star", {}, {100, 100}); }, 4, 0},
    // the two images, then the layer's own quad
    {"AFadingGroupOfSeveralIsOneLayer",
     [](Node& c) {
         // The images overlap between -30 and 30. Fading each by itself would let "a" show through
         // "b" there, so the group has to be composed first and faded as a whole.
         Node& g = Group(c, 0.5f);
         AddImage(g, "a", "ui/star", {-20, 0}, {100, 100});
         AddImage(g, "b", "ui/star", {20, 0}, {100, 100});
     },
     12, 1},
    {"AFadingGroupOffScreenDrawsNothing",
     [](Node& c) {
         // Both images start beyond 270, so the layer and its quad must go too: 0 vertices, not 4.
         Node& g = Group(c, 0.5f);
         AddImage(g, "a", "ui/star", {900, 0}, {100, 100});
         AddImage(g, "b", "ui/star", {950, 0}, {100, 100});
     },
     0, 0},
};

class Submits : public Testing::RenderTest, public ::testing::WithParamInterface<SubmitCase> {};
}  // namespace

TEST_P(Submits, OnlyWhatCanBeSeen) {
    GetParam().build(Canvas());
    Draw();
    // Exact counts catch a visible item that was dropped as well as a hidden one that was
    // submitted.
    EXPECT_EQ(m_renderer->LastFrame().vertices, GetParam().vertices);
    EXPECT_EQ(m_renderer->LastFrame().layers, GetParam().layers);
}

INSTANTIATE_TEST_SUITE_P(Render, Submits, ::testing::ValuesIn(kSubmitCases),
                         [](const auto& info) { return std::string(info.param.name); });
