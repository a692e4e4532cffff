// Sprites drawn from trimmed atlas blocks look exactly like the whole pictures
// they were cut from, whatever the fill, scale and turn.
#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "tests/platform/render/RenderFixture.h"

using namespace Platform;

namespace {
struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    float degrees;
    bool preserveAspect;
};
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class AtlasSprites : public Testing::RenderTest, public ::testing::WithParamInterface<FillCase> {
protected:
    // The same sprite decoded whole from its own picture file.
    static SpritePtr Whole(const std::string& name) {
        // A missing file and a picture that cannot be decoded both give nullptr, which the test's
        // ASSERT_TRUE on the swapped sprite turns into a stop.
        const auto bytes = ReadFileBytes(std::filesystem::path(PAVREL_CONTENT_DIR) / "sprites" / (name + ".png"));
        if (!bytes) return nullptr;
        auto png = DecodePng(bytes->data(), bytes->size());
        return png ? Resources::MakeSprite(name, png->width, png->height, std::move(png->rgba)) : nullptr;
    }
};
}  // namespace

TEST_P(AtlasSprites, MatchTheWholePicture) {
    const FillCase& c = GetParam();
    Node& canvas = Canvas();
    const char* names[] = {"menu/btn_play", "ui/star", "popsicle/stick"};
    std::vector<Node*> nodes;
    float x = -180;
    for (const char* name : names) {
        // The tint differs in every channel and is slightly transparent, so tinting and blending
        // are compared too. Centres 180 units apart leave 10 units between the 170 wide images
        // while they are not turned.
        Node& n = Testing::AddImage(canvas, name, name, {x, 0}, {170, 300}, {1, 0.8f, 0.6f, 0.9f});
        n.image->fillMethod = c.method;
        n.image->fillAmount = c.amount;
        n.image->fillOrigin = c.origin;
        n.image->preserveAspect = c.preserveAspect;
        n.GetRect().SetLocalEulerAngles({0, 0, c.degrees});
        ASSERT_TRUE(n.image->sprite);
        nodes.push_back(&n);
        x += 180;
    }
    // Without a trimmed block both frames would be drawn from full pictures, and their match would
    // say nothing about trimming.
    ASSERT_LT(nodes[0]->image->sprite->region.w, nodes[0]->image->sprite->width) << "drawn from a trimmed block";
    Draw();
    const std::vector<uint8_t> atlas = FrameRgba();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Only the sprite is swapped; the nodes keep their fill, turn and tint, so a difference
        // between the two frames can come only from the picture's source.
        nodes[i]->image->sprite = Whole(names[i]);
        ASSERT_TRUE(nodes[i]->image->sprite);
    }
    Draw();
    const std::vector<uint8_t> whole = FrameRgba();
    int worst = 0;
    // Finds the largest difference in a single channel of a single pixel. Up to 2 steps of 255 are
    // allowed, since sampling a block and a whole picture may round differently.
    for (size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(int(atlas[i]) - int(whole[i])));
    EXPECT_LE(worst, 2);
}

// The fill of 0.03 from the right leaves a strip of 170 * 0.03 = 5.1 units at the very edge, where
// a trimmed margin matters most.
INSTANTIATE_TEST_SUITE_P(
    Render, AtlasSprites,
    ::testing::Values(FillCase{"Whole", FillMethod::None, 1, 0, 0, false},
                      FillCase{"Turned", FillMethod::None, 1, 0, 33, false},
                      FillCase{"KeptAspect", FillMethod::None, 1, 0, 0, true},
                      FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0.4f, 0, 0, false},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 0.03f, 1, 0, false},
                      FillCase{"VerticalFromTop", FillMethod::Vertical, 0.7f, 1, 12, false},
                      FillCase{"RadialFromBottom", FillMethod::Radial360, 0.3f, 2, 0, false},
                      FillCase{"RadialMostly", FillMethod::Radial360, 0.85f, 3, -20, false}),
    [](const auto& info) { return std::string(info.param.name); });

#include <fstream>

#include "platform/render/SpriteAtlas.h"
#include "tests/common/TestEngine.h"

namespace {
// One sprite's number at the ends of int32 (or beyond): the index is refused
// with a reason, never read into numbers the drawing would overflow with.
struct AtlasNumber {
    const char* key;
    // Kept as text because some of the values do not fit in an int32.
    const char* value;
};
void PrintTo(const AtlasNumber& c, std::ostream* out) { *out << c.key << " " << c.value; }
class AtlasIndexNumbers : public ::testing::TestWithParam<AtlasNumber> {};

TEST_P(AtlasIndexNumbers, AtTheEndsOfTheirRangeAreRefused) {
    Testing::TempFolder dir;
    const auto file = dir.Path() / "ui.json";
    auto write = [&](const std::string& key, const std::string& value) {
        std::string sprite = R"({"page": 0, "x": 2, "y": 2, "w": 8, "h": 8, "trimX": 1, "trimY": 1, "width": 10, "height": 10})";
        if (!key.empty()) {
            // The 4 counts the two quotes, the colon and the space around the key: for "x" the
            // pattern is 5 characters long, 1 + 4. The number then runs to the next comma, or to
            // the closing brace for "height", which comes last. Only the sprite's own text is
            // searched, so the page's width and height stay as they are.
            const size_t at = sprite.find("\"" + key + "\": ") + key.size() + 4;
            sprite.replace(at, sprite.find_first_of(",}", at) - at, value);
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Read opens it. The test writes no ui_0.png: a good index has to be readable without its
        // page.
        std::ofstream(file) << R"({"pages": [{"file": "ui_0.png", "width": 64, "height": 64}], "sprites": {"a": )"
                            << sprite << "}}";
    };
    std::string error;
    // The unchanged index must be accepted first, so that the later refusal is due to the one
    // replaced number.
    write("", "");
    ASSERT_TRUE(SpriteAtlas::Read(file, error)) << error;
    write(GetParam().key, GetParam().value);
    EXPECT_FALSE(SpriteAtlas::Read(file, error));
    EXPECT_FALSE(error.empty());
}

// Cut to 32 bits, 4294967304 (2^32 + 8) would become 8, the valid height, and 18446744073709551615
// would become -1, so a reader that narrows before checking is caught. An x of 2147483647 is
// itself an int32, but adding the width of 8 overflows.
INSTANTIATE_TEST_SUITE_P(
    Atlas, AtlasIndexNumbers,
    ::testing::Values(AtlasNumber{"x", "2147483647"}, AtlasNumber{"x", "-2147483648"}, AtlasNumber{"w", "2147483647"},
                      AtlasNumber{"trimX", "-2147483648"}, AtlasNumber{"trimY", "2147483647"},
                      AtlasNumber{"width", "-2147483648"}, AtlasNumber{"width", "2147483647"},
                      AtlasNumber{"height", "2147483647"}, AtlasNumber{"page", "2147483647"},
                      AtlasNumber{"h", "4294967304"}, AtlasNumber{"y", "18446744073709551615"}));
}  // namespace
