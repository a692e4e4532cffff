// The demo scripts of content/demo played by the game itself, headless and seeded,
// each from the menu to the picture of its creation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "tests/common/GoldenImage.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {
using nlohmann::json;

// Runs the game as a program of its own and judges it by its exit status, its output and the files
// it leaves in the storage folder: the node dump, the pictures, the gallery index and the save.
// The folder lasts for the whole test, so a second Play is the same player's next visit unless the
// folder is emptied in between.
class Demo : public ::testing::Test {
protected:
    // The fixed seed makes runs repeat, which the approved pictures depend on. Extra options are
    // appended as they are, so they must begin with a space.
    Testing::ProgramResult Play(const std::string& script, const std::string& options = "") {
        return Testing::RunProgram(std::string(PAVREL_GAME_BINARY) + " --headless --seed 7 --storage " +
                                   m_storage.Path().string() + " --script " + PAVREL_DEMO_DIR + "/" + script +
                                   ".json --dump " + Dump().string() + options);
    }
    std::filesystem::path Dump() const { return m_storage.Path() / "tree.json"; }
    // Text that doesn't parse gives a discarded value instead of an exception, and a missing dump
    // gives null, so a failed run ends in a failed check.
    json Tree() const { return json::parse(Platform::ReadFileText(Dump()).value_or("null"), nullptr, false); }
    // The node of the dump at `path`; null when there is none.
    static json NodeAt(const json& tree, const std::string& path) {
        // The first match is returned, although several nodes may share a path; a test that needs
        // their number counts them itself.
        for (const json& node : tree["nodes"])
            if (node["path"] == path) return node;
        return nullptr;
    }
    // The pictures of the gallery folder.
    std::vector<std::filesystem::path> Pictures() const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        // A folder that doesn't exist yet gives an empty list. The order of the entries is not
        // fixed, so callers use the count or a sole picture.
        for (const auto& entry : std::filesystem::directory_iterator(m_storage.Path() / "screenshot", ec))
            if (entry.path().extension() == ".png") out.push_back(entry.path());
        return out;
    }
    json GalleryIndex() const {
        return json::parse(Platform::ReadFileText(m_storage.Path() / "ingamegallery.txt").value_or("null"),
                           nullptr, false);
    }
    // The one picture kept in the gallery, beside the approved one.
    void ExpectPictureAsApproved(const std::string& name) const {
        // One file, one index entry and the same name in both: together they show that folder and
        // index agree.
        const std::vector<std::filesystem::path> pictures = Pictures();
        ASSERT_EQ(pictures.size(), 1u);
        const json index = GalleryIndex();
        ASSERT_EQ(index["m_galleryImageData"].size(), 1u);
        EXPECT_EQ(index["m_galleryImageData"][0]["m_fileName"], pictures[0].filename().string());
        const auto bytes = Platform::ReadFileBytes(pictures[0]);
        ASSERT_TRUE(bytes);
        // Pixels are compared, not file bytes, so a different compression of the same picture
        // still matches.
        const auto picture = Platform::DecodePng(bytes->data(), bytes->size());
        ASSERT_TRUE(picture);
        const auto golden = std::filesystem::path(PAVREL_TEST_DATA) / "game" / "golden" / (name + ".png");
        // A run that writes the approved picture has compared nothing, so it is reported as
        // skipped, not passed.
        if (Testing::UpdateGolden(golden, picture->rgba, picture->width, picture->height))
            GTEST_SKIP() << "wrote " << golden;
        EXPECT_TRUE(Testing::MatchesGolden(picture->rgba, picture->width, picture->height, golden, name));
    }
    // The dump keeps the scale as a list with x first; the tests read 1 as shown at full size.
    static float ScaleX(const json& node) { return node["rect"]["localScale"][0].get<float>(); }

    Testing::TempFolder m_storage;
};

// A first start: the privacy prompt is accepted by the script, as a grown-up would.
TEST_F(Demo, PopsicleFillsFourBandsTakesItsStickAndKeepsItsPicture) {
    const auto run = Play("popsicle");
    ASSERT_EQ(run.status, 0) << run.output;
    // A run may end with status 0 and still have logged an error, so the output is searched as
    // well.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const json tree = Tree();
    EXPECT_EQ(tree["scene"], "popsicle");
    int bands = 0;
    // The four bands share one path, so NodeAt would find just the first; they are counted here.
    for (const json& node : tree["nodes"])
        if (node["path"] == "Canvas/Main/Mould/Inside/Fill/fill") ++bands;
    EXPECT_EQ(bands, 4);
    EXPECT_FALSE(NodeAt(tree, "Canvas/Main/Mould/StickSlot/Stick").is_null())
        << "the stick went in when full";
    EXPECT_EQ(ScaleX(NodeAt(tree, "Canvas/Main/Yummy")), 1.0f);
    ExpectPictureAsApproved("popsicle");
}

TEST_F(Demo, IceCreamStacksThreeFlavoursWithToppingsAndKeepsItsPicture) {
    const auto run = Play("scoop");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const json tree = Tree();
    EXPECT_EQ(tree["scene"], "scoop");
    // Red, green and blue of Ball1 to Ball3 in that order. The values pass through the dump as
    // text, hence the small tolerance.
    const std::vector<std::vector<float>> flavours = {
        {1, 0.95f, 0.8f}, {0.55f, 0.33f, 0.2f}, {0.55f, 0.6f, 0.95f}};
    for (int i = 0; i < 3; ++i) {
        const json ball = NodeAt(tree, "Canvas/Main/Ball" + std::to_string(i + 1));
        EXPECT_EQ(ScaleX(ball), 1.0f) << i;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(ball["image"]["color"][c].get<float>(), flavours[i][c], 1e-3) << i;
    }
    EXPECT_FALSE(NodeAt(tree, "Canvas/Main/IceCream/Top/cherry").is_null()) << "stuck on the ice cream";
    ExpectPictureAsApproved("scoop");
}

TEST_F(Demo, CakeIsIcedDecoratedAndFoundAsLeftOnTheNextVisit) {
    const auto run = Play("cake");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const json tree = Tree();
    EXPECT_EQ(tree["scene"], "cake_heart");
    // The script leaves the cake and returns before it ends, so what the dump shows was restored
    // from the save.
    for (const char* topping : {"cherry", "candle2"})
        EXPECT_FALSE(NodeAt(tree, std::string("Canvas/Main/Cake/Top/") + topping).is_null())
            << topping << " is back on the cake after leaving and coming back";
    EXPECT_EQ(ScaleX(NodeAt(tree, "Canvas/Main/Cake/Frosting")), 1.0f) << "and so is the icing";
    EXPECT_EQ(ScaleX(NodeAt(tree, "Canvas/Main/Cake/Spots/spot2/Dollop")), 1.0f);
    const json saved = json::parse(Platform::ReadFileText(m_storage.Path() / "ptddata.txt").value_or("null"));
    bool heart = false;
    // The scene is looked for through the whole list, so its place among the saved scenes doesn't
    // matter.
    for (const json& scene : saved["m_sceneData"]) heart = heart || scene["m_sceneId"] == "cake_heart";
    EXPECT_TRUE(heart);
    ExpectPictureAsApproved("cake");
}

TEST_F(Demo, GalleryDeletesAPictureForGood) {
    ASSERT_EQ(Play("popsicle").status, 0);
    // Makes sure there is a picture to delete; without this the empty folder at the end would
    // prove nothing.
    ASSERT_EQ(Pictures().size(), 1u);
    // The same storage folder, so this run finds the picture the first one kept.
    const auto run = Play("gallery");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(Tree()["scene"], "menu");
    EXPECT_TRUE(Pictures().empty());
    EXPECT_TRUE(GalleryIndex()["m_galleryImageData"].empty());
}

// The demos name the screen size they were written for, so they play alike on a
// screen of twice that size: each ends where it ends at its own size, with its picture kept.
class DemoAtAnySize : public Demo, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoAtAnySize, EndsInItsSceneWithItsPicture) {
    ASSERT_EQ(Play(GetParam()).status, 0);
    // Read now, because the dump lies in the storage folder that is about to be removed.
    const json atItsSize = Tree()["scene"];
    // a first start again
    std::filesystem::remove_all(m_storage.Path());
    // The folder is made again by hand, since m_storage made it once at the start of the test.
    std::filesystem::create_directories(m_storage.Path());
    const auto run = Play(GetParam(), " --size 1080x1920");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // Two runs that both got stuck in the menu would agree with each other, so the menu is ruled
    // out as the end.
    EXPECT_NE(atItsSize, "menu");
    EXPECT_EQ(Tree()["scene"], atItsSize);
    EXPECT_EQ(Pictures().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoAtAnySize, ::testing::Values("popsicle", "scoop", "cake"));

// Damaged save files of every kind: each is kept aside, the game starts from the
// defaults and the child plays on.
TEST_F(Demo, DamagedSaveFilesAreSetAsideAndTheActivityStillPlays) {
    // Cut off in the middle, with a number where the scene's name belongs.
    std::ofstream(m_storage.Path() / "ptddata.txt") << R"({"m_sceneData": [{"m_sceneId": 7)";
    // an index naming a file outside the gallery folder
    std::ofstream(m_storage.Path() / "ingamegallery.txt")
        << R"({"m_galleryImageData":[{"m_fileName":"../../x.png"}]})";
    const auto run = Play("popsicle");
    ASSERT_EQ(run.status, 0) << run.output;
    // The damaged save is kept under a new name, while the run goes on to finish the popsicle.
    EXPECT_TRUE(std::filesystem::exists(m_storage.Path() / "ptddata.txt.bad-1")) << run.output;
    EXPECT_EQ(Tree()["scene"], "popsicle");
    // Counts files in the gallery folder, so the entry that names a file elsewhere adds nothing
    // and the new picture makes one.
    EXPECT_EQ(Pictures().size(), 1u) << "the gallery still keeps the new picture";
}

}  // namespace
