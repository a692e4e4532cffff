/*
 * Tests packing from the pixels of single pictures up to the sprites that a game would load.
 * Pictures are computed in memory, packed into pages with an index, and the index is then used to
 * find each pixel again. Further tests write packed folders to a temporary place and read them
 * through Resources, with the index intact or spoiled. The last group takes the sprite names that
 * scenes mention and checks that they decide which pictures share a page. Files must be in place
 * before the reader is made, so each test writes first and loads after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"
#include "tools/atlas/AtlasPacker.h"

using namespace Platform;
using Tools::PackInput;

namespace {
// A picture whose pixels all differ, opaque inside [x0, x1) x [y0, y1) and clear elsewhere.
PackInput Picture(std::string name, int w, int h, int x0, int y0, int x1, int y1) {
    // Starts with all bytes zero, so whatever the loops skip stays clear. An empty rectangle such
    // as 0, 0, 0, 0 gives a wholly clear picture.
    PackInput in{std::move(name), w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &in.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // Alpha runs from 128 to 255 and so is never clear inside the rectangle. Pixel (5, 9)
            // becomes 44, 45, 12, 142.
            p[0] = uint8_t(x * 7 + y), p[1] = uint8_t(y * 5), p[2] = uint8_t(x ^ y), p[3] = uint8_t(128 + (x + y) % 128);
        }
    return in;
}

// Rows lie one after another without gaps, four bytes a pixel. There is no range check, so callers
// must keep x and y inside the picture.
const uint8_t* PixelOf(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
}

// Pictures to pack, the longest page side asked for and the number of pages that must come out.
struct PackCase {
    const char* name;
    std::vector<PackInput> inputs;
    int maxSide;
    size_t pages;
};
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

class Packing : public ::testing::TestWithParam<PackCase> {};
}  // namespace

// Every pixel of every picture can be read back from its block; what was cut
// away was clear; the padding repeats the block's edge; no two blocks touch.
TEST_P(Packing, KeepsEveryPixelAndPadsEveryBlock) {
    const PackCase& c = GetParam();
    const Tools::PackedAtlas atlas = Tools::PackSprites("f", c.inputs, c.maxSide);
    ASSERT_EQ(atlas.index.pages.size(), c.pages);
    ASSERT_EQ(atlas.index.sprites.size(), c.inputs.size());
    // One cell per page pixel, holding the number of the picture that claimed it, or -1 while it
    // is free.
    std::vector<std::vector<int>> owner;
    int largest = c.maxSide;
    // A picture too big for maxSide may stretch its page, so the bound grows with the inputs: the
    // 90-wide picture packed at 64 allows pages up to 92.
    for (const PackInput& in : c.inputs) largest = std::max({largest, in.width + 2, in.height + 2});
    for (const auto& page : atlas.index.pages) {
        EXPECT_LE(page.width, largest);
        EXPECT_LE(page.height, largest);
        owner.emplace_back(size_t(page.width) * size_t(page.height), -1);
    }
    int which = 0;
    for (const PackInput& in : c.inputs) {
        // Sprites are found by name, so the packer may place them in any order; a missing name
        // throws and fails the test.
        const SpriteAtlas::Entry& e = atlas.index.sprites.at(in.name);
        const SheetRegion& r = e.region;
        // The entry keeps the size of the untrimmed picture; the block's own size is in the
        // region.
        EXPECT_EQ(e.width, in.width);
        EXPECT_EQ(e.height, in.height);
        const auto& pageInfo = atlas.index.pages[size_t(e.page)];
        const auto& page = atlas.pages[size_t(e.page)];
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x) {
                const uint8_t* want = PixelOf(in.rgba, in.width, x, y);
                // trimX and trimY say where the kept block begins within the picture, and its far
                // edges are exclusive. With trimX 4 and r.x 1, picture column 5 is found in page
                // column 1 + 5 - 4 = 2. Pixels outside the block have no place on the page, so
                // they must have been clear.
                const bool inside = x >= r.trimX && x < r.trimX + r.w && y >= r.trimY && y < r.trimY + r.h;
                if (inside)
                    ASSERT_EQ(std::memcmp(want, PixelOf(page, pageInfo.width, r.x + x - r.trimX, r.y + y - r.trimY), 4), 0)
                        << in.name << " at " << x << "," << y;
                else
                    ASSERT_EQ(want[3], 0) << in.name << " lost a visible pixel at " << x << "," << y;
            }
        const int p = SpriteAtlas::kPadding;
        // Walks the block together with its padding, so the margins are claimed too and may not
        // overlap a neighbour's margin.
        for (int y = r.y - p; y < r.y + r.h + p; ++y)
            for (int x = r.x - p; x < r.x + r.w + p; ++x) {
                // Must come before the owner lookup, which would otherwise index outside the page.
                ASSERT_TRUE(x >= 0 && y >= 0 && x < pageInfo.width && y < pageInfo.height) << in.name;
                int& o = owner[size_t(e.page)][size_t(y) * size_t(pageInfo.width) + size_t(x)];
                ASSERT_EQ(o, -1) << in.name << " overlaps another block";
                o = which;
                // Clamping finds the block pixel nearest to a padding pixel: for r.x 1 and r.w 30,
                // column 0 maps to 1 and column 31 to 30. Inside the block a pixel maps to itself
                // and the comparison holds trivially.
                const int ex = std::clamp(x, r.x, r.x + r.w - 1), ey = std::clamp(y, r.y, r.y + r.h - 1);
                ASSERT_EQ(std::memcmp(PixelOf(page, pageInfo.width, x, y), PixelOf(page, pageInfo.width, ex, ey), 4), 0);
            }
        // Gives the next picture its own number in the owner grid.
        ++which;
    }
}

// WhollyClear has no visible pixel at all, yet it must still get an entry with the right size.
// LargerThanAPage must stay on one page instead of being refused or split.
INSTANTIATE_TEST_SUITE_P(
    Tools, Packing,
    ::testing::Values(PackCase{"OneWholePicture", {Picture("a", 30, 20, 0, 0, 30, 20)}, 64, 1},
                      PackCase{"TrimmedOnEverySide", {Picture("a", 40, 40, 5, 9, 31, 22)}, 64, 1},
                      PackCase{"WhollyClear", {Picture("a", 16, 16, 0, 0, 0, 0)}, 64, 1},
                      PackCase{"ManyOnOnePage",
                               {Picture("a", 20, 30, 0, 0, 20, 30), Picture("b", 10, 10, 2, 2, 8, 8),
                                Picture("c", 25, 5, 0, 0, 25, 5), Picture("d", 12, 40, 1, 0, 12, 40),
                                Picture("e", 8, 8, 0, 0, 8, 8)},
                               128, 1},
                      PackCase{"SpillsOntoASecondPage",
                               {Picture("a", 50, 50, 0, 0, 50, 50), Picture("b", 50, 50, 0, 0, 50, 50),
                                Picture("c", 50, 50, 0, 0, 50, 50)},
                               110, 2},
                      PackCase{"LargerThanAPage", {Picture("big", 90, 30, 0, 0, 90, 30), Picture("s", 10, 10, 0, 0, 10, 10)},
                               64, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A block all opaque, or all opaque white, says so in its index (read back
// the same); a clear pixel anywhere, or the clear one kept around a trimmed
// block, makes it neither.
TEST(PackedPixels, OpaqueAndWhiteBlocksAreNamedAndReadBack) {
    // A 6 x 4 picture with one value in all colour channels; the loop then overwrites each fourth
    // byte, the alpha.
    auto filled = [](std::string name, uint8_t grey, uint8_t alpha) {
        PackInput in{std::move(name), 6, 4, std::vector<uint8_t>(6 * 4 * 4, grey)};
        for (size_t i = 3; i < in.rgba.size(); i += 4) in.rgba[i] = alpha;
        return in;
    };
    // The faint picture has alpha 254, one short of opaque, which is already enough to make it
    // Mixed.
    std::vector<PackInput> inputs = {filled("white", 255, 255), filled("grey", 200, 255), filled("faint", 255, 254),
                                     filled("holed", 255, 255), Picture("trimmed", 12, 12, 3, 3, 9, 9)};
    // Pixel 7 of a picture 6 wide is column 1 of row 1. It lies inside the border, so trimming
    // cannot cut it away and the block really contains a hole.
    inputs[3].rgba[4 * 7 + 3] = 0;
    // opaque inside its trimmed block, but the block keeps a clear pixel around it
    for (size_t i = 3; i < inputs[4].rgba.size(); i += 4)
        if (inputs[4].rgba[i]) inputs[4].rgba[i] = 255;
    const Tools::PackedAtlas atlas = Tools::PackSprites("f", inputs, 64);
    const std::pair<const char*, BlockPixels> want[] = {{"white", BlockPixels::White},
                                                        {"grey", BlockPixels::Opaque},
                                                        {"faint", BlockPixels::Mixed},
                                                        {"holed", BlockPixels::Mixed},
                                                        {"trimmed", BlockPixels::Mixed}};
    Testing::TempFolder dir;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read below.
    std::ofstream(dir.Path() / "f.json") << atlas.index.ToJson();
    std::string error;
    const auto read = SpriteAtlas::Read(dir.Path() / "f.json", error);
    ASSERT_TRUE(read) << error;
    // Checks the packer's own answer and the one that went through JSON, which tells a wrong
    // classification from a loss in writing or reading.
    for (const auto& [name, pixels] : want) {
        EXPECT_EQ(atlas.index.sprites.at(name).region.pixels, pixels) << name;
        EXPECT_EQ(read->sprites.at(name).region.pixels, pixels) << name;
    }
    // Overwrites the index with one whose single flaw is an unknown pixels value. Reading must
    // fail and the message must name that field.
    std::ofstream(dir.Path() / "f.json")
        << R"({"pages":[{"file":"f-0.png","width":8,"height":8}],"sprites":{"a":{"page":0,"x":0,"y":0,"w":1,"h":1,"trimX":0,"trimY":0,"width":1,"height":1,"pixels":"shiny"}}})";
    EXPECT_FALSE(SpriteAtlas::Read(dir.Path() / "f.json", error));
    EXPECT_NE(error.find("pixels"), std::string::npos) << error;
}

namespace {
// A content folder with a sprite folder of two pictures, packed, whose index a case then spoils.
class AtlasIndex : public Testing::EngineTest, public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};
}  // namespace

// A broken index is said once and the folder's picture files serve instead.
TEST_P(AtlasIndex, ServesThePagesOrFallsBackToThePictureFiles) {
    const auto content = m_storage.Path() / "content";
    std::filesystem::create_directories(content / "sprites/f");
    // Visible in columns 2 to 8 and rows 2 to 7 of a 12 x 10 picture, so trimming has something to
    // cut on each side.
    const PackInput in = Picture("dot", 12, 10, 2, 2, 9, 8);
    const auto png = EncodePng(in.rgba.data(), in.width, in.height, PngPixels::Rgba);
    std::ofstream(content / "sprites/f/dot.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::string error;
    ASSERT_TRUE(Tools::PackFolders(content / "sprites", {"f"}, content / "atlases", 64, error)) << error;
    // Packing has just written a good index; a case with text of its own replaces it, while the
    // packed pages stay on disk.
    if (!GetParam().second.empty()) std::ofstream(content / "atlases/f.json") << GetParam().second;

    // Made after the index is in its final state, so what it loads is what the case prepared.
    Resources res(content);
    const SpritePtr dot = res.GetSprite("f/dot");
    ASSERT_TRUE(dot);
    // The sprite's size is that of the whole picture on both routes, so layout does not depend on
    // whether the atlas was used.
    EXPECT_EQ(dot->width, 12);
    EXPECT_EQ(dot->height, 10);
    const bool broken = !GetParam().second.empty();
    EXPECT_EQ(dot->sheet->file.filename(), broken ? "dot.png" : "page-0.png");
    // Seven visible columns plus one clear column kept on each side make 9. The picture file is
    // shown whole, hence 12.
    EXPECT_EQ(dot->region.w, broken ? 12 : 9);
    // Compared for equality so that it works both ways: a broken index must be logged and an
    // intact one must not.
    EXPECT_EQ(LogHas(LogLevel::Error, "atlas"), broken);
}

// BlockOutsideItsPage starts at column 4 and is 9 wide, which ends at 13 on a page of 8.
// NoSuchPage points at page 1 of an empty list. Both are valid JSON, so the reader has to check
// the numbers as well as the syntax.
INSTANTIATE_TEST_SUITE_P(
    Tools, AtlasIndex,
    ::testing::Values(
        std::pair<const char*, std::string>{"Intact", ""},
        std::pair<const char*, std::string>{"NotJson", "{ pages"},
        std::pair<const char*, std::string>{"PageOutsideTheFolder",
                                            R"({"pages":[{"file":"../x.png","width":8,"height":8}],"sprites":{}})"},
        std::pair<const char*, std::string>{
            "BlockOutsideItsPage",
            R"({"pages":[{"file":"page-0.png","width":8,"height":8}],"sprites":{"dot":{"page":0,"x":4,"y":0,"w":9,"h":8,"trimX":0,"trimY":0,"width":12,"height":10}}})"},
        std::pair<const char*, std::string>{
            "NoSuchPage",
            R"({"pages":[],"sprites":{"dot":{"page":1,"x":0,"y":0,"w":1,"h":1,"trimX":0,"trimY":0,"width":12,"height":10}}})"}),
    [](const auto& info) { return std::string(info.param.first); });

// Pictures a scene shows first share pages with nothing else, so a scene
// uploads little it does not show; the build list's order decides.
TEST(ScenePages, PicturesOfEachSceneKeepToTheirOwnPages) {
    // The names sit in a node's image, in a child node and in a behaviour, so the search has to go
    // through the whole tree and not just the images at the top.
    Testing::TempFolder folder;
    std::ofstream(folder.Path() / "build.json") << R"({ "scenes": ["first", "second"] })";
    std::ofstream(folder.Path() / "first.json")
        << R"({ "nodes": [ { "image": { "sprite": "f/a" }, "children": [ { "image": { "sprite": "f/c" } } ] } ] })";
    std::ofstream(folder.Path() / "second.json")
        << R"({ "nodes": [ { "behaviours": [ { "sprite": "f/b" } ] }, { "image": { "sprite": "f/a" } } ] })";
    auto scenes = Tools::SceneSprites(folder.Path());
    // One list per scene, in the order of the build list. The size is asserted first because the
    // lines below index into it.
    ASSERT_EQ(scenes.size(), 2u);
    // The order of names within a scene is not part of what is tested, so it is evened out before
    // comparing.
    for (auto& names : scenes) std::sort(names.begin(), names.end());
    EXPECT_EQ(scenes[0], (std::vector<std::string>{"f/a", "f/c"}));
    EXPECT_EQ(scenes[1], (std::vector<std::string>{"f/a", "f/b"}));

    const std::vector<PackInput> inputs = {Picture("a", 10, 10, 0, 0, 10, 10), Picture("b", 10, 10, 0, 0, 10, 10),
                                           Picture("c", 10, 10, 0, 0, 10, 10), Picture("d", 10, 10, 0, 0, 10, 10)};
    // a and c first shown by the first scene, b by the second, d by none
    const Tools::PackedAtlas atlas = Tools::PackSprites("f", inputs, 256, {0, 1, 0, 2});
    ASSERT_EQ(atlas.index.pages.size(), 3u);
    const auto& s = atlas.index.sprites;
    EXPECT_EQ(s.at("a").page, s.at("c").page);
    EXPECT_NE(s.at("a").page, s.at("b").page);
    EXPECT_NE(s.at("b").page, s.at("d").page);
    EXPECT_NE(s.at("a").page, s.at("d").page);
}

// A node that starts from a template shows the template's pictures; a template
// naming itself is read once; included templates stay out.
TEST(ScenePages, ATemplatesPicturesCountForTheSceneThatUsesIt) {
    // The templates folder lies beside the scenes folder, and just the scenes path is handed over,
    // so templates must be found from there.
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::create_directories(folder.Path() / "templates");
    std::ofstream(folder.Path() / "scenes" / "build.json") << R"({ "scenes": ["first"] })";
    std::ofstream(folder.Path() / "scenes" / "first.json")
        << R"({ "include": ["prompt"], "nodes": [ { "template": "cake", "image": { "sprite": "f/a" } } ] })";
    // The child names the template it is in, which would recurse without end if templates already
    // read were not remembered.
    std::ofstream(folder.Path() / "templates" / "cake.json")
        << R"({ "nodes": [ { "image": { "sprite": "f/b" }, "children": [ { "template": "cake" } ] } ] })";
    std::ofstream(folder.Path() / "templates" / "prompt.json") << R"({ "nodes": [ { "image": { "sprite": "f/p" } } ] })";
    auto scenes = Tools::SceneSprites(folder.Path() / "scenes");
    ASSERT_EQ(scenes.size(), 1u);
    std::sort(scenes[0].begin(), scenes[0].end());
    // f/a comes from the node itself and f/b from its template. f/p is missing because its
    // template is merely included.
    EXPECT_EQ(scenes[0], (std::vector<std::string>{"f/a", "f/b"}));
}

// A scene's pictures from two folders land on one page, which both folders'
// indexes name and the sprites share as one sheet (one texture); the rest of
// each folder keeps to pages of its own.
TEST(ScenePages, AScenesPicturesShareOneSheetAcrossFolders) {
    Log::SetEcho(false);
    Testing::TempFolder content;
    // Writes a 12 x 12 opaque picture under sprites and makes the folder part of the name first,
    // as a stream does not create folders.
    const auto write = [&](const std::string& name) {
        const PackInput in = Picture(name, 12, 12, 0, 0, 12, 12);
        const auto png = EncodePng(in.rgba.data(), in.width, in.height, PngPixels::Rgba);
        std::filesystem::create_directories((content.Path() / "sprites" / name).parent_path());
        std::ofstream(content.Path() / "sprites" / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    };
    for (const char* name : {"a/shown", "a/later", "b/shown", "b/later"}) write(name);
    std::string error;
    // The last argument holds one list of sprite names per scene. The two later pictures are in
    // none, so they belong to the rest of their folders.
    ASSERT_TRUE(Tools::PackFolders(content.Path() / "sprites", {"a", "b"}, content.Path() / "atlases", 256, error,
                                   {{"a/shown", "b/shown"}}))
        << error;
    Resources res(content.Path());
    const SpritePtr a = res.GetSprite("a/shown"), b = res.GetSprite("b/shown");
    const SpritePtr aLater = res.GetSprite("a/later"), bLater = res.GetSprite("b/later");
    ASSERT_TRUE(a && b && aLater && bLater);
    // Compares the sheets themselves: two sprites loaded through different folders' indexes must
    // end up with the same one.
    EXPECT_EQ(a->sheet, b->sheet);
    EXPECT_NE(aLater->sheet, a->sheet);
    // The leftovers of a and b must not be merged, although both would fit on one page.
    EXPECT_NE(aLater->sheet, bLater->sheet);
    EXPECT_EQ(a->width, 12);
}
