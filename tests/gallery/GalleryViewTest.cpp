/*
 * Plays the gallery screen through taps and frames, and compares what it shows with the list in
 * memory, the index on disk and the picture files. Pictures are laid down first; OpenGallery then
 * loads the menu fixture, taps its button and waits for the decodes. The screen lives in the
 * persistent scene, so its nodes are reached through At and Screen, while the menu's own button is
 * in the active scene. Deletes have two stages, the list at once and the disk on closing, which is
 * why Listed and IndexedOnDisk are separate. Looks are checked against approved pictures by
 * Golden.
 */
#include <zlib.h>

#include <fstream>

#include "gallery/InGameGalleryPersister.h"
#include "gallery/views/InGameGalleryPic.h"
#include "gallery/views/InGameGalleryView.h"
#include "platform/formats/Png.h"
#include "platform/input/PointerRouter.h"
#include "tests/common/GoldenImage.h"
#include "tests/gallery/GalleryPlay.h"

using GalleryTesting::GalleryPlay;
using Pavrel::InGameGallery::InGameGalleryPic;

namespace {
constexpr const char* kScreen = "InGameGallery/Screen";

// The gallery opened from the test menu, with pictures made beforehand.
class GalleryView : public GalleryPlay {
protected:
    void Open(int pictures) {
        // Shades step by 15 so neighbouring pictures differ: pic0 is 40 and pic12 is 220. The byte
        // holds up to pic14 at 250; pic15 would wrap round to 9.
        for (int i = 0; i < pictures; ++i)
            AddPicture("pic" + std::to_string(i) + ".png", 54, 96, uint8_t(40 + 15 * i));
        OpenGallery();
    }
    void OpenGallery() {
        LoadGallery("shelf");
        TapNode("Canvas/Open");
        SettleGallery();
    }
    std::string At(std::string_view path) const { return std::string(kScreen) + "/" + std::string(path); }
    Platform::Node& Screen(std::string_view path) const { return Persistent(At(path)); }
    std::string Label(std::string_view path) const { return Screen(path).text->text; }
    // The number is a place on the current page, 0 to 5, not a place in the list: on the third
    // page of thirteen pictures Slot(0) holds pic12.
    InGameGalleryPic& Slot(int i) const {
        return *Screen("Content/Slot" + std::to_string(i)).GetBehaviour<InGameGalleryPic>();
    }
    // Asked of the slot and not found by path, because the picture's node moves to another parent
    // while it is zoomed or up for deletion.
    Platform::Node& Picture(int i) const { return *Slot(i).ImageNode(); }
    // Names in the manager's memory, in list order. After a confirmed delete they run ahead of the
    // index file until the gallery closes.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const auto& e : Gallery().Persister()->AllImages()) names.push_back(e.m_fileName);
        return names;
    }
    size_t IndexedOnDisk() const { return Index()["m_galleryImageData"].size(); }
    int ActiveSlots() const {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += Screen("Content/Slot" + std::to_string(i)).ActiveSelf();
        return n;
    }
    void Golden(const std::string& name) {
        const std::vector<uint8_t> frame = FrameRgba();
        const auto golden = TestData("gallery/golden/" + name + ".png");
        // UpdateGolden returning true means there is nothing to compare in this run. FrameRgba
        // runs one more frame first, so the picture shows the screen a frame after the last step.
        if (!Testing::UpdateGolden(golden, frame, kWidth, kHeight)) {
            EXPECT_TRUE(Testing::MatchesGolden(frame, kWidth, kHeight, golden, name));
        }
    }
};

TEST_F(GalleryView, ThirteenPicturesMakeThreePagesAndPagingStopsAtTheEnds) {
    // Six slots a page split thirteen pictures into 6, 6 and 1, hence three pages and a single
    // filled slot on the last.
    Open(13);
    ASSERT_TRUE(Gallery().IsShown());
    EXPECT_EQ(Label("Pages/Current"), "1");
    EXPECT_EQ(Label("Pages/Total"), "3");
    EXPECT_EQ(ActiveSlots(), 6);
    TapNode(At("Next"));
    TapNode(At("Next"));
    SettleGallery();
    EXPECT_EQ(Label("Pages/Current"), "3");
    EXPECT_EQ(ActiveSlots(), 1);
    EXPECT_EQ(Slot(0).GetFileName(), "pic12.png");
    TapNode(At("Next"));
    EXPECT_EQ(Label("Pages/Current"), "3");
    // Two taps lead from page 3 to page 1; the third has nowhere to go and must change nothing.
    for (int i = 0; i < 3; ++i) TapNode(At("Prev"));
    EXPECT_EQ(Label("Pages/Current"), "1");
    EXPECT_EQ(ActiveSlots(), 6);
}

TEST_F(GalleryView, APictureIsShownOnlyOnceDecodedAndFitsItsSlot) {
    Open(1);
    ASSERT_TRUE(Slot(0).IsLoaded());
    EXPECT_FALSE(Slot(0).IsPlaceholder());
    EXPECT_EQ(Slot(0).NativeSize(), (Platform::Vec2{54, 96}));
    // fitted to the slot's width: 360 wide, 640 high
    EXPECT_EQ(Picture(0).GetRect().SizeDelta(), (Platform::Vec2{360, 640}));
}

TEST_F(GalleryView, ATapZoomsThePictureOverTheCoverAndASecondTapPutsItBack) {
    Open(2);
    const Platform::Vec2 fitted = Picture(0).GetRect().SizeDelta();
    // The picture node itself is moved under the zoom place, not copied, so the second tap below
    // has to address it by its new path.
    TapNode(At("Content/Slot0/Place/Picture"));
    EXPECT_EQ(Screen("Zoom").alphaGroup->alpha, 1.0f);
    EXPECT_EQ(Picture(0).Parent(), &Screen("Zoom/Place"));
    // Frames for the picture to finish growing before its size is measured.
    RunFrames(12);
    // 80 % of the zoom place's height, in the picture's own proportions
    EXPECT_NEAR(Picture(0).GetRect().SizeDelta().y, 1200.0f, 0.01f);
    // 1200 x 54 / 96 = 675.
    EXPECT_NEAR(Picture(0).GetRect().SizeDelta().x, 675.0f, 0.01f);
    Golden("zoom");
    TapNode(At("Zoom/Place/Picture"));
    EXPECT_EQ(Screen("Zoom").alphaGroup->alpha, 0.0f);
    EXPECT_EQ(Picture(0).Parent(), &Screen("Content/Slot0/Place"));
    EXPECT_EQ(Picture(0).GetRect().SizeDelta(), fitted);
}

TEST_F(GalleryView, TappingAgainWhileThePictureGrowsZoomsOutCleanly) {
    Open(1);
    const Platform::Vec2 fitted = Picture(0).GetRect().SizeDelta();
    TapNode(At("Content/Slot0/Place/Picture"));
    TapNode(At("Zoom/Place/Picture"));
    // Enough frames for a growth still under way to show itself: if the second tap had not stopped
    // it, the size would no longer be the fitted one.
    RunFrames(10);
    EXPECT_EQ(Picture(0).Parent(), &Screen("Content/Slot0/Place"));
    EXPECT_EQ(Picture(0).GetRect().SizeDelta(), fitted);
    EXPECT_EQ(Screen("Zoom").alphaGroup->alpha, 0.0f);
}

TEST_F(GalleryView, APictureLargerThanItsZoomDropsToItsTargetAtOnce) {
    // fitted to the slot's width it stands 1440 high; zoomed it is 1200 high
    AddPicture("tall.png", 10, 40, 90);
    OpenGallery();
    ASSERT_NEAR(Picture(0).GetRect().SizeDelta().y, 1440.0f, 0.01f);
    TapNode(At("Content/Slot0/Place/Picture"));
    // One frame is enough here, unlike the twelve above, because a target below the current size
    // is not animated. 10 x 40 pixels at 1200 high are 300 wide.
    RunFrames(1);
    EXPECT_NEAR(Picture(0).GetRect().SizeDelta().x, 300.0f, 0.01f);
    EXPECT_NEAR(Picture(0).GetRect().SizeDelta().y, 1200.0f, 0.01f);
}

TEST_F(GalleryView, AConfirmedDeleteLeavesTheListAtOnceAndTheFolderWhenTheGalleryCloses) {
    Open(7);
    TapNode(At("Content/Slot0/Delete"));
    ASSERT_TRUE(Screen("Popup").ActiveSelf());
    EXPECT_EQ(Picture(0).Parent(), &Screen("Popup/Panel/Place"));
    Golden("popup");
    TapNode(At("Popup/Panel/Content/Yes"));
    EXPECT_FALSE(Screen("Popup").ActiveSelf());
    EXPECT_EQ(Listed().size(), 6u);
    EXPECT_EQ(Listed().front(), "pic1.png");
    // Between the confirmation and closing, the file and its index entry are both still there;
    // Close then removes the two together.
    EXPECT_TRUE(std::filesystem::exists(Screenshots() / "pic0.png"));
    EXPECT_EQ(IndexedOnDisk(), 7u);
    TapNode(At("Close"));
    EXPECT_FALSE(Gallery().IsShown());
    EXPECT_EQ(IndexedOnDisk(), 6u);
    EXPECT_FALSE(std::filesystem::exists(Screenshots() / "pic0.png"));
    EXPECT_TRUE(std::filesystem::exists(Screenshots() / "pic1.png"));
}

TEST_F(GalleryView, ACancelledDeleteLeavesThePictureInPlace) {
    Open(2);
    const Platform::Vec2 fitted = Picture(1).GetRect().SizeDelta();
    TapNode(At("Content/Slot1/Delete"));
    TapNode(At("Popup/Panel/Content/No"));
    EXPECT_FALSE(Screen("Popup").ActiveSelf());
    EXPECT_EQ(Picture(1).Parent(), &Screen("Content/Slot1/Place"));
    EXPECT_EQ(Picture(1).GetRect().SizeDelta(), fitted);
    EXPECT_EQ(Listed().size(), 2u);
    // Closing is when deletes reach the disk, so the counts are taken after it to show that the
    // cancelled one left nothing pending.
    TapNode(At("Close"));
    EXPECT_EQ(IndexedOnDisk(), 2u);
    EXPECT_EQ(PngCount(Screenshots()), 2u);
}

TEST_F(GalleryView, DeletingTheOnlyPictureOfTheLastPageGoesBackAPage) {
    Open(7);
    // The second page holds pic6 alone. Without it six pictures remain, which fill exactly one
    // page.
    TapNode(At("Next"));
    SettleGallery();
    TapNode(At("Content/Slot0/Delete"));
    TapNode(At("Popup/Panel/Content/Yes"));
    SettleGallery();
    EXPECT_EQ(Label("Pages/Current"), "1");
    EXPECT_EQ(Label("Pages/Total"), "1");
    EXPECT_EQ(ActiveSlots(), 6);
}

// An arrow with nowhere to go is faded; an empty gallery says what to do instead of "1 / 1".
TEST_F(GalleryView, ArrowsThatCannotPageLookFadedAndAnEmptyGallerySaysHowToFillIt) {
    // Faded means any alpha below full, so the exact shade is left to the approved pictures.
    const auto faded = [&](std::string_view arrow) { return Screen(arrow).image->color.a < 1.0f; };
    Open(7);
    EXPECT_FALSE(Screen("Empty").ActiveSelf());
    EXPECT_TRUE(Screen("Pages").ActiveSelf());
    EXPECT_TRUE(faded("Prev"));
    EXPECT_FALSE(faded("Next"));
    TapNode(At("Next"));
    SettleGallery();
    EXPECT_FALSE(faded("Prev"));
    EXPECT_TRUE(faded("Next"));
    // Starts on page 2, where the first round deletes pic6 and the gallery falls back to page 1.
    // The other six rounds each take the front picture, so slot 0 is filled at every tap.
    for (int left = 7; left > 0; --left) {
        TapNode(At("Content/Slot0/Delete"));
        TapNode(At("Popup/Panel/Content/Yes"));
        SettleGallery();
    }
    ASSERT_TRUE(Listed().empty());
    EXPECT_TRUE(Screen("Empty").ActiveSelf());
    EXPECT_FALSE(Screen("Pages").ActiveSelf());
    EXPECT_TRUE(faded("Prev"));
    EXPECT_TRUE(faded("Next"));
}

TEST_F(GalleryView, AnEmptyGalleryLooksAsApproved) {
    // With no picture AddPicture never runs, so the gallery opens without an index written by the
    // test.
    Open(0);
    Golden("empty");
}

TEST_F(GalleryView, APageOfPicturesLooksAsApproved) {
    // Five pictures leave one of the six slots unused, so the approved picture covers that too.
    Open(5);
    Golden("page");
}

// A PNG whose header claims `w` x `h` pixels.
void WriteClaimedSize(const std::filesystem::path& file, uint32_t w, uint32_t h) {
    std::vector<uint8_t> rgb(4 * 4 * 3, 128);
    std::vector<uint8_t> png = Platform::EncodePng(rgb.data(), 4, 4, Platform::PngPixels::Rgb);
    // Width and height stand in the PNG header at bytes 16 and 20, highest byte first: 9000 is
    // written as 0, 0, 35, 40.
    for (int i = 0; i < 4; ++i) {
        png[16 + size_t(i)] = uint8_t(w >> (24 - 8 * i));
        png[20 + size_t(i)] = uint8_t(h >> (24 - 8 * i));
    }
    // The header's checksum covers its 4-byte type and 13 bytes of data, 17 from byte 12, and is
    // stored at byte 29. It is made anew so that the claimed size, not a wrong checksum, is what
    // the gallery meets.
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

TEST_F(GalleryView, PicturesThatCannotBeShownGetAPlaceholderAndCanBeDeleted) {
    AddPicture("fine.png", 54, 96, 200);
    AddPicture("missing.png", 8, 8, 10);
    // AddPicture comes first for each bad picture because it also makes the index entry; the file
    // is removed or overwritten afterwards.
    std::filesystem::remove(Screenshots() / "missing.png");
    AddPicture("huge.png", 8, 8, 10);
    WriteClaimedSize(Screenshots() / "huge.png", 9000, 9000);
    AddPicture("garbage.png", 8, 8, 10);
    std::ofstream(Screenshots() / "garbage.png") << "not a picture";
    OpenGallery();
    EXPECT_FALSE(Slot(0).IsPlaceholder());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Slot(i).IsPlaceholder()) << Slot(i).GetFileName();
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, "huge.png cannot be shown"));
    // Slot 1 is the picture with no file at all, so this also shows that an entry can be deleted
    // when there is nothing on disk to remove. Four entries become three.
    TapNode(At("Content/Slot1/Delete"));
    TapNode(At("Popup/Panel/Content/Yes"));
    TapNode(At("Close"));
    EXPECT_EQ(IndexedOnDisk(), 3u);
}

// A damaged or hostile index must never reach outside the gallery folder.
TEST_F(GalleryView, AnIndexNamingAFileOutsideTheFolderDeletesNothing) {
    AddPicture("fine.png", 54, 96, 200);
    // The entry is added by hand, since AddPicture would write a picture over the very file that
    // has to survive. Seen from the screenshot folder, the name leads to ptddata.txt in the
    // storage folder.
    nlohmann::json index = Index();
    index["m_galleryImageData"].push_back(
        {{"m_fileName", "../ptddata.txt"}, {"m_thumbPos", {{"x", 0}, {"y", 0}}}});
    std::ofstream(m_storage.Path() / "ingamegallery.txt") << index.dump();
    OpenGallery();
    // The test doesn't write this file itself, so its presence is confirmed first; otherwise the
    // check after the delete could not tell survival from absence.
    ASSERT_TRUE(std::filesystem::exists(m_storage.Path() / "ptddata.txt"));
    EXPECT_TRUE(Slot(1).IsPlaceholder());
    TapNode(At("Content/Slot1/Delete"));
    TapNode(At("Popup/Panel/Content/Yes"));
    TapNode(At("Close"));
    EXPECT_TRUE(std::filesystem::exists(m_storage.Path() / "ptddata.txt"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "\"../ptddata.txt\""));
    // The entry goes although the file stays, so the bad name does not come back at the next
    // opening.
    EXPECT_EQ(IndexedOnDisk(), 1u);
}

// An index entry reaching out of the folder is neither read nor shown, wherever the picture lies.
class OutsideTheFolder : public GalleryView, public ::testing::WithParamInterface<const char*> {};

TEST_P(OutsideTheFolder, IsShownAsAPlaceholder) {
    AddPicture("fine.png", 54, 96, 200);
    // From the screenshot folder "../" ends in the storage folder and "../../" in the folder above
    // it, which other tests may share. The storage folder's own name in the file name keeps them
    // apart.
    const std::string name = std::string(GetParam()) + m_storage.Path().filename().string() + "-outside.png";
    const std::filesystem::path outside = Screenshots() / name;
    AddPicture("outside.png", 54, 96, 90);
    // A real picture is moved there, so the placeholder can't be put down to a missing or
    // unreadable file.
    std::filesystem::rename(Screenshots() / "outside.png", outside);
    nlohmann::json index = Index();
    index["m_galleryImageData"][1]["m_fileName"] = name;
    std::ofstream(m_storage.Path() / "ingamegallery.txt") << index.dump();
    OpenGallery();
    EXPECT_FALSE(Slot(0).IsPlaceholder());
    EXPECT_TRUE(Slot(1).IsPlaceholder());
    EXPECT_TRUE(LogHas(Platform::LogLevel::Warning, name + " cannot be shown"));
    // With "../../" the picture lies outside the test's own storage folder, so it is removed by
    // hand.
    std::filesystem::remove(outside);
}

INSTANTIATE_TEST_SUITE_P(Names, OutsideTheFolder, ::testing::Values("../", "../../"));

TEST_F(GalleryView, TheGalleryCoversTheMenuWhileShown) {
    Open(1);
    // the menu's button under the screen's background takes no tap
    TapNode("Canvas/Open");
    EXPECT_EQ(Label("Pages/Current"), "1");
    Platform::Node* hit = nullptr;
    const Platform::Vec3 p = NodeAt("Canvas/Open").GetRect().Position();
    const Platform::Scene* scenes[] = {&m_engine->ActiveScene(), &m_engine->PersistentScene()};
    // Asks the router what lies under the button's middle, with both scenes in play; the answer
    // must belong to the gallery's tree.
    hit = Platform::PointerRouter::HitTest({p.x, p.y}, scenes);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(Persistent("InGameGallery").IsAncestorOf(*hit)) << hit->Path();
}
}  // namespace

#include "platform/support/Random.h"
#include "ui/GrownUpGate.h"

namespace {
TEST_F(GalleryView, TheGrownUpGateOverTheGalleryLooksAsApproved) {
    // Seeded before the gate is asked for, so that whatever it draws at random is the same in each
    // run and can match the approved picture.
    Platform::Random::Seed(5);
    Open(2);
    Pavrel::UI::RequestOpenAddress("https://example.org/parents");
    Golden("gate");
    // The seed is shared by the whole process, so it is taken back for the tests that follow.
    Platform::Random::Seed(std::nullopt);
}
}  // namespace
