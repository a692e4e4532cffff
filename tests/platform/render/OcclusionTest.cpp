#include <functional>
#include <tuple>
#include <vector>

#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

// What an opaque image drawn later covers wholly is not drawn (nor cleared
// under it), and an opaque white sprite is drawn as a plain rectangle: the
// picture is the one a renderer that knows no sprite to be opaque draws.
namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 0.8f};

// The same pictures, not known to be opaque: drawn textured, hiding nothing.
SpritePtr NotKnownOpaque(const SpritePtr& sprite) {
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->region.pixels = BlockPixels::Mixed;
    return copy;
}

// What lies under the cover: an image, a sprite, a label, a fading group and a rect mask.
struct Under {
    Node* plain;
    Node* label;
};

struct CoverCase {
    const char* name;
    // the cover's sprite ("" a plain rectangle) and colour
    const char* sprite;
    Color color;
    Vec2 at;
    Vec2 size;
    // images and labels under it that it hides
    unsigned hidden;
    std::function<void(Node& cover)> shape = nullptr;
};
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class Occlusion : public Testing::RenderTest {
protected:
    Under BuildUnder(Node& canvas) {
        Under u{};
        u.plain = &AddImage(canvas, "plain", "", {-60, 100}, {160, 160}, kRed);
        AddImage(canvas, "star", "ui/star", {0, 120}, {160, 160});
        u.label = &canvas.CreateChild("label");
        u.label->GetRect().SetSizeDelta({400, 100});
        u.label->text.emplace();
        u.label->text->text = "Sweet";
        u.label->text->color = {1, 1, 0, 1};
        Node& group = canvas.CreateChild("group");
        group.alphaGroup.emplace();
        group.alphaGroup->alpha = 0.5f;
        AddImage(group, "one", "", {-40, -200}, {120, 120}, kRed);
        AddImage(group, "two", "", {20, -180}, {120, 120}, kBlue);
        Node& masked = AddImage(canvas, "masked", "", {-150, -380}, {100, 100}, {0, 1, 0, 1});
        masked.rectMask.emplace();
        AddImage(masked, "inside", "", {30, 30}, {100, 100}, kBlue);
        return u;
    }
    // The frame as a fresh renderer draws it with `cover` not known to be opaque.
    std::vector<uint8_t> Unoccluded(Node& cover) {
        const SpritePtr known = cover.image->sprite;
        cover.image->sprite =
            NotKnownOpaque(known ? known : Engine::Current().GetResources().GetSprite("ui/white"));
        std::vector<uint8_t> frame = Afresh();
        cover.image->sprite = known;
        return frame;
    }
};

class Covers : public Occlusion, public ::testing::WithParamInterface<std::tuple<CoverCase, bool>> {};
class NoCover : public Occlusion, public ::testing::WithParamInterface<CoverCase> {};
}  // namespace

TEST_P(Covers, HideWhatTheyCoverWhollyAndDrawTheSamePicture) {
    const auto& [c, kept] = GetParam();
    m_renderer->SetFrameKept(kept);
    // a picture to clear first: an opaque red screen
    Node& canvas = Canvas();
    Node& red = AddImage(canvas, "red", "", {}, {540, 960}, kRed);
    Draw();
    red.SetActive(false);
    Under u = BuildUnder(canvas);
    Node& cover = AddImage(canvas, "cover", c.sprite, c.at, c.size, c.color);
    if (c.shape) c.shape(cover);
    Draw();
    EXPECT_EQ(m_renderer->LastFrame().hiddenItems, c.hidden);
    EXPECT_EQ(FrameRgba(), Unoccluded(cover));
    // a hidden image peeks out from under it; a hidden label changes unseen
    u.plain->GetRect().SetAnchoredPosition({-60, c.at.y - c.size.y / 2});
    u.label->text->text = "Treats";
    Draw();
    EXPECT_EQ(FrameRgba(), Unoccluded(cover));
}

INSTANTIATE_TEST_SUITE_P(
    Render, Covers,
    ::testing::Combine(
        ::testing::Values(
            // the whole screen: everything under it, the clear too
            CoverCase{"OpaqueBackground", "menu/background", {1, 1, 1, 1}, {}, {540, 960}, 5},
            CoverCase{"WhiteTinted", "ui/white", {0.3f, 0.6f, 0.2f, 1}, {0, 60}, {540, 420}, 3},
            CoverCase{"PlainRectangle", "", {0.2f, 0.2f, 0.9f, 1}, {0, 60}, {540, 420}, 3},
            // just over the red image, and just short of it by a fraction of a pixel
            CoverCase{"ExactlyOver", "", {0.9f, 0.5f, 0.1f, 1}, {-60, 100}, {160, 160}, 1},
            CoverCase{"ShortOfItsEdge", "", {0.9f, 0.5f, 0.1f, 1}, {-60.6f, 100.3f}, {158.9f, 159.1f}, 0},
            CoverCase{"HalfFilled", "ui/white", {1, 1, 1, 1}, {0, 0}, {540, 960}, 2,
                      [](Node& cover) {
                          cover.image->fillMethod = FillMethod::Vertical;
                          cover.image->fillAmount = 0.5f;
                      }},
            // cut to a rect mask: only what lies inside the mask's box is hidden
            CoverCase{"InsideARectMask", "", {0.2f, 0.2f, 0.9f, 1}, {0, 0}, {540, 960}, 3,
                      [](Node& cover) {
                          Node& mask = cover.Parent()->CreateChild("mask");
                          mask.GetRect().SetAnchoredPosition({0, 60});
                          mask.GetRect().SetSizeDelta({540, 420});
                          mask.image.emplace();
                          mask.image->color = {1, 1, 1, 0};
                          mask.rectMask.emplace();
                          cover.SetParent(&mask, true);
                      }}),
        ::testing::Bool()),
    Testing::NamedAndFrameKept());

TEST_P(NoCover, HidesNothing) {
    const CoverCase& c = GetParam();
    Node& canvas = Canvas();
    BuildUnder(canvas);
    Node& cover = AddImage(canvas, "cover", c.sprite, c.at, c.size, c.color);
    if (c.shape) c.shape(cover);
    Draw();
    EXPECT_EQ(m_renderer->LastFrame().hiddenItems, 0u);
    EXPECT_EQ(FrameRgba(), Unoccluded(cover));
}

INSTANTIATE_TEST_SUITE_P(
    Render, NoCover,
    ::testing::Values(
        CoverCase{"NearlyOpaque", "", {1, 1, 1, 0.99f}, {}, {540, 960}, 0},
        CoverCase{"PictureWithClearPixels", "ui/star", {1, 1, 1, 1}, {}, {540, 960}, 0},
        CoverCase{"Turned", "", {1, 1, 1, 1}, {}, {700, 1200}, 0,
                  [](Node& cover) { cover.GetRect().SetLocalEulerAngles({0, 0, 5}); }},
        CoverCase{"RadialFill", "", {1, 1, 1, 1}, {}, {540, 960}, 0,
                  [](Node& cover) {
                      cover.image->fillMethod = FillMethod::Radial360;
                      cover.image->fillAmount = 0.99f;
                  }},
        CoverCase{"InAFadingGroup", "", {1, 1, 1, 1}, {}, {540, 960}, 0,
                  [](Node& cover) {
                      cover.alphaGroup.emplace();
                      cover.alphaGroup->alpha = 0.9f;
                      AddImage(cover, "on it", "", {}, {10, 10}, kRed);
                  }},
        CoverCase{"UnderAShapeMask", "", {1, 1, 1, 1}, {}, {540, 960}, 0,
                  [](Node& cover) {
                      Node& mask = AddImage(*cover.Parent(), "mask", "ui/star", {}, {540, 960});
                      mask.shapeMask.emplace();
                      cover.SetParent(&mask, true);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// An opaque white sprite drawn as a plain rectangle gives the pixels of the
// texture it would have read, at any colour, opacity, turn and fill, straight
// and in a layer.
TEST_F(Occlusion, AWhiteSpriteIsDrawnAsThePlainRectangleOfItsTexture) {
    Node& canvas = Canvas();
    Node& group = canvas.CreateChild("group");
    group.alphaGroup.emplace();
    group.alphaGroup->alpha = 0.6f;
    std::vector<Node*> whites;
    const Color colours[] = {{1, 1, 1, 1}, {0.2f, 0.08f, 0.16f, 0.6f}, {0.9f, 0.3f, 0.5f, 0.33f}};
    float y = 300;
    for (const Color& c : colours) {
        whites.push_back(&AddImage(canvas, "straight", "ui/white", {-120, y}, {170.3f, 121.7f}, c));
        whites.push_back(&AddImage(group, "layered", "ui/white", {120, y}, {170.3f, 121.7f}, c));
        y -= 200;
    }
    whites[2]->GetRect().SetLocalEulerAngles({0, 0, 17});
    whites[3]->image->fillMethod = FillMethod::Radial360;
    whites[3]->image->fillAmount = 0.7f;
    whites[4]->image->fillMethod = FillMethod::Horizontal;
    whites[4]->image->fillAmount = 0.35f;
    ASSERT_EQ(whites[0]->image->sprite->region.pixels, BlockPixels::White);
    Draw();
    const std::vector<uint8_t> plain = FrameRgba();
    for (Node* n : whites) n->image->sprite = NotKnownOpaque(n->image->sprite);
    EXPECT_EQ(plain, Afresh());
}
