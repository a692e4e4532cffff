#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"
#include "tests/platform/render/RenderFixture.h"

using namespace Platform;
using Testing::AddImage;

namespace {
class Caches : public Testing::RenderTest {
protected:
    Node& Label(Node& canvas, const std::string& text) {
        Node& n = canvas.CreateChild("label");
        n.GetRect().SetSizeDelta({400, 120});
        n.text.emplace();
        n.text->text = text;
        n.text->color = {0, 1, 0, 1};
        n.text->fontSize = 60;
        return n;
    }
    const SceneRenderer::FrameStats& Stats() const { return m_renderer->LastFrame(); }
    // Up to `n` sprites of the ui folder that the packer put on one page with
    // "ui/star" (which sprites share a page follows the scenes that use them).
    static std::vector<std::string> OnePage(size_t n) {
        const auto index = nlohmann::json::parse(
            ReadFileText(std::filesystem::path(PAVREL_CONTENT_DIR) / "atlases" / "ui.json").value_or("{}"), nullptr,
            false);
        std::vector<std::string> out{"ui/star"};
        const auto& sprites = index["sprites"];
        if (!sprites.is_object() || !sprites.contains("star")) return out;
        for (const auto& [name, sprite] : sprites.items())
            if (out.size() < n && name != "star" && sprite["page"] == sprites["star"]["page"]) out.push_back("ui/" + name);
        return out;
    }
};
}  // namespace

TEST_F(Caches, AnUnchangedFrameUploadsAndRendersNothing) {
    Node& canvas = Canvas();
    AddImage(canvas, "a", "ui/star", {-100, 0}, {100, 100});
    AddImage(canvas, "b", "ui/star", {100, 0}, {100, 100});
    const std::vector<std::string> page = OnePage(2);
    ASSERT_EQ(page.size(), 2u);
    AddImage(canvas, "c", page[1], {0, 200}, {100, 100});
    Label(canvas, "Hello");
    Draw();
    EXPECT_EQ(Stats().textureUploads, 1u);  // one per atlas page, not per sprite or image
    EXPECT_EQ(Stats().textLayouts, 1u);
    EXPECT_EQ(Stats().glyphRenders, 4u) << "H, e, l, o: each glyph once";
    Draw();
    EXPECT_EQ(Stats().textureUploads, 0u);
    EXPECT_EQ(Stats().textLayouts, 0u);
    EXPECT_EQ(Stats().glyphRenders, 0u);
}

TEST_F(Caches, TextIsLaidOutAgainOnlyWhenItChanges) {
    Node& label = Label(Canvas(), "one");
    Draw();
    label.text->color = {1, 0, 0, 1};
    label.GetRect().SetLocalScale({1.1f, 1.1f, 1});
    Draw();
    EXPECT_EQ(Stats().textLayouts, 0u) << "colour and small scale changes reuse the layout";
    label.GetRect().SetLocalScale({1, 1, 1});
    label.text->text = "two";
    Draw();
    EXPECT_EQ(Stats().textLayouts, 1u);
    EXPECT_EQ(Stats().glyphRenders, 2u) << "only t and w are new";
    label.GetRect().SetLocalScale({2, 2, 1});
    Draw();
    EXPECT_EQ(Stats().textLayouts, 1u);
    EXPECT_EQ(Stats().glyphRenders, 3u) << "a label drawn at twice its size is rasterised afresh";
}

// A label popping in is laid out along the way only where its size drifts far,
// and once it holds its size it is laid out at it, as if it had always stood there.
TEST_F(Caches, ALabelThatGrewInIsLaidOutAtTheSizeItRestsAt) {
    Node& label = Label(Canvas(), "Add a topping!");
    label.GetRect().SetLocalScale({0.85f, 0.85f, 1});
    Draw();
    for (const float scale : {0.9f, 0.95f, 1.0f}) {
        label.GetRect().SetLocalScale({scale, scale, 1});
        Draw();
        EXPECT_EQ(Stats().textLayouts, 0u) << "growing through " << scale;
    }
    Draw();
    EXPECT_EQ(Stats().textLayouts, 1u) << "at rest at its full size";
    Draw();
    EXPECT_EQ(Stats().textLayouts, 0u) << "and kept while it rests";
}

// A counter changing every frame costs a layout but no rasterising once its
// digits are in, and its glyphs batch with the other labels.
TEST_F(Caches, ACountingLabelRasterisesNothingOnceItsDigitsAreIn) {
    Node& canvas = Canvas();
    Node& counter = Label(canvas, "0123456789");
    // wide enough for every count at its size, so none is shrunk to fit
    counter.GetRect().SetSizeDelta({500, 120});
    Node& other = Label(canvas, "Score");
    other.GetRect().SetAnchoredPosition({0, 200});
    Draw();
    for (int n = 0; n < 30; ++n) {
        counter.text->text = std::to_string(n * 37);
        Draw();
        EXPECT_EQ(Stats().glyphRenders, 0u) << n;
        EXPECT_EQ(Stats().textLayouts, 1u) << n;
        EXPECT_EQ(Stats().drawCalls, 1u) << n;
    }
}

TEST_F(Caches, ImagesOfOneAtlasPageShareADrawCall) {
    Node& canvas = Canvas();
    const std::vector<std::string> sprites = OnePage(4);
    ASSERT_GE(sprites.size(), 2u);
    for (int i = 0; i < 12; ++i)
        AddImage(canvas, "s", sprites[size_t(i) % sprites.size()], {float(i * 20 - 100), 0}, {50, 50});
    Draw();
    EXPECT_EQ(Stats().drawCalls, 1u);
    AddImage(canvas, "other page", "menu/btn_more", {0, 100}, {50, 50});
    AddImage(canvas, "back", "ui/star", {0, -100}, {50, 50});
    Draw();
    EXPECT_EQ(Stats().drawCalls, 3u);
}

TEST_F(Caches, TexturesOfReleasedSpritesAreFreed) {
    TextureCache cache(s_window->Renderer());
    SpritePtr sprite = Resources::MakeSprite("made", 4, 4, std::vector<uint8_t>(64, 200));
    SDL_Texture* t = cache.Get(sprite);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache.Get(sprite), t);
    EXPECT_EQ(cache.Uploads(), 1u);
    sprite.reset();
    cache.Sweep();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(Caches, ASpriteWithoutPixelsIsNotDrawn) {
    TextureCache cache(s_window->Renderer());
    const SpritePtr broken = Resources::MakeSprite("broken", 64, 64, {});
    EXPECT_EQ(cache.Get(broken), nullptr);
    EXPECT_TRUE(LogHas(LogLevel::Error, "\"broken\" has no pixels"));
}

namespace {
// A picture file of several upload bands, half transparent, and its pixels.
struct BandedPicture {
    static constexpr int kW = 300, kH = 700;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(kW) * kH * 4);
    std::vector<uint8_t> png;
    BandedPicture() {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const size_t x = (i / 4) % kW, y = (i / 4) / kW;
            rgba[i] = uint8_t(x), rgba[i + 1] = uint8_t(y), rgba[i + 2] = uint8_t(x ^ y), rgba[i + 3] = uint8_t(y * 255 / kH);
        }
        png = EncodePng(rgba.data(), kW, kH, PngPixels::Rgba);
    }
    SpritePtr FromFile(const std::filesystem::path& file, size_t bytes) const {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(bytes));
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "banded";
        sprite->width = kW, sprite->height = kH;
        sprite->sheet = std::make_shared<SpriteSheet>();
        sprite->sheet->file = file;
        sprite->sheet->width = kW, sprite->sheet->height = kH;
        sprite->region = {0, 0, kW, kH, 0, 0};
        return sprite;
    }
};
}  // namespace

// A picture not in memory goes to its texture band by band, exactly as one decoded whole.
TEST_F(Caches, AStreamedPictureDrawsAsTheWholeOne) {
    const BandedPicture picture;
    Node& n = AddImage(Canvas(), "picture", "", {0, 0}, {540, 960});
    n.image->sprite = picture.FromFile(m_storage.Path() / "banded.png", picture.png.size());
    Draw();
    EXPECT_FALSE(n.image->sprite->sheet->HasPixels()) << "never whole in memory";
    const std::vector<uint8_t> streamed = FrameRgba();
    n.image->sprite = Resources::MakeSprite("whole", BandedPicture::kW, BandedPicture::kH, picture.rgba);
    Draw();
    EXPECT_EQ(FrameRgba(), streamed);
}

// A page damaged past its first bands is said once and draws nothing; the rest draws.
TEST_F(Caches, ADamagedPictureIsSaidOnceAndDrawsNothing) {
    const BandedPicture picture;
    Node& canvas = Canvas();
    AddImage(canvas, "plain", "", {0, 300}, {100, 100}, {0, 0, 1, 1});
    Node& n = AddImage(canvas, "picture", "", {0, -100}, {540, 500});
    n.image->sprite = picture.FromFile(m_storage.Path() / "cut.png", picture.png.size() * 3 / 4);
    Draw();
    Draw();
    const auto said = std::count_if(Log::Lines().begin(), Log::Lines().end(), [](const LogLine& l) {
        return l.level == LogLevel::Error && l.text.find("\"banded\" cannot be decoded") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
    EXPECT_EQ(At(kWidth / 2, kHeight / 2 + 50), (Testing::Rgba{0, 0, 0, 255})) << "nothing of the cut picture";
    EXPECT_EQ(At(kWidth / 2, kHeight / 2 - 150), (Testing::Rgba{0, 0, 255, 255}));
}

// Pictures a scene decoded ahead can go to the GPU before its first frame,
// which then uploads nothing; none of their pixels stay behind.
TEST_F(Caches, PicturesDecodedAheadGoUpBeforeTheFirstFrame) {
    Resources& res = m_engine->GetResources();
    const std::vector<std::string> names = {"menu/btn_play", "menu/title", "ui/star"};
    res.Prefetch(names);
    const std::vector<SpritePtr> ahead = res.DecodedAhead();
    ASSERT_EQ(ahead.size(), 2u) << "one per page: the menu's and the ui folder's";
    for (const SpritePtr& s : ahead) EXPECT_TRUE(s->sheet->HasPixels());
    m_renderer->Upload(ahead);
    for (const SpritePtr& s : ahead) EXPECT_FALSE(s->sheet->HasPixels());
    EXPECT_TRUE(res.DecodedAhead().empty());
    float x = -200;
    for (const std::string& name : names) AddImage(Canvas(), name, name, {x += 100, 0}, {100, 100});
    Draw();
    EXPECT_EQ(Stats().textureUploads, 0u);
    const std::vector<uint8_t> frame = FrameRgba();
    size_t lit = 0;
    for (size_t i = 0; i < frame.size(); i += 4) lit += frame[i] + frame[i + 1] + frame[i + 2] > 0;
    EXPECT_GT(lit, 1000u) << "drawn from the textures made ahead";
}

TEST(Premultiply, ScalesColourByAlphaAndRounds) {
    const uint8_t in[] = {255, 128, 0, 255, 255, 128, 10, 128, 200, 100, 50, 0};
    uint8_t out[12];
    PremultiplyRgba(in, 3, out);
    const uint8_t expected[] = {255, 128, 0, 255, 128, 64, 5, 128, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(out), std::end(out), std::begin(expected)));
}
