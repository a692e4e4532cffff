/*
 * Checks how screenshots reach the photo folder, first through services built from command-line
 * options, then through a folder library built directly. The permission service and photo library
 * in use are found through Current(), so a test that installs a service by hand clears it again
 * with SetCurrent(nullptr). The parameterized tests save the same small picture, so their outcome
 * hangs on the permission or the file name. The last test saves nothing and looks only at how the
 * default folder is found.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Options.h"
#include "app/PlatformServices.h"
#include "platform/device/FixedPermissionService.h"
#include "platform/device/FolderPhotoLibrary.h"
#include "platform/formats/Base64.h"
#include "platform/formats/Png.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"

namespace {
std::string SmallPngText() {
    // 4 * 4 pixels of 3 bytes each are 48 bytes, encoded as PNG and then as Base64 text, the form
    // SaveScreenshot takes.
    const std::vector<uint8_t> rgb(4 * 4 * 3, 200);
    return Platform::Base64Encode(Platform::EncodePng(rgb.data(), 4, 4, Platform::PngPixels::Rgb));
}

// `deny` adds --deny-storage; `saved` is the answer expected from the permission request, from the
// save and from the check for the file.
struct PicturesCase {
    bool deny;
    bool saved;
};
class PicturesOption : public ::testing::TestWithParam<PicturesCase> {};

// --pictures points the photo folder and the storage permission at DIR; with
// --deny-storage the permission is refused and nothing is written there.
TEST_P(PicturesOption, ThePhotoFolderFollowsTheCommandLine) {
    Testing::TempFolder folder;
    // Only the parent exists at this point, so in the granted case the file can appear only if the
    // code under test creates the folder.
    const auto dir = folder.Path() / "photos";
    std::vector<std::string> args{"--headless", "--pictures", dir.string()};
    if (GetParam().deny) args.push_back("--deny-storage");
    std::string error;
    const auto options = App::ParseOptions(args, error);
    ASSERT_TRUE(options) << error;
    Platform::Log::Clear();
    {
        // The services live only inside this block; the checks after it look at what they left on
        // disk and in the log, and at what Current() answers once they are destroyed.
        const App::PlatformServices services(*options, true);
        EXPECT_EQ(Platform::PermissionService::Current().Request("Storage"), GetParam().saved);
        EXPECT_EQ(Platform::PhotoLibrary::Current().SaveScreenshot(SmallPngText(), "treat_1.png"),
                  GetParam().saved);
    }
    EXPECT_EQ(std::filesystem::exists(dir / "treat_1.png"), GetParam().saved);
    EXPECT_EQ(Platform::Log::Contains(Platform::LogLevel::Warning, "\"Storage\" was refused"),
              GetParam().deny);
    // the services are gone with the run
    EXPECT_FALSE(Platform::PermissionService::Current().Has("Storage"));
}

INSTANTIATE_TEST_SUITE_P(Runs, PicturesOption,
                         ::testing::Values(PicturesCase{false, true}, PicturesCase{true, false}));

struct NameCase {
    const char* name;
    bool saved;
};
class PhotoNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PhotoNames, OnlyPlainPngNamesAreWrittenAndNeverOutsideTheFolder) {
    Testing::TempFolder folder;
    const auto dir = folder.Path() / "photos";
    std::filesystem::create_directories(dir);
    const auto permissions = std::make_unique<Platform::FixedPermissionService>(true);
    // SetCurrent gets a bare pointer and the unique_ptr keeps ownership, so the pointer is taken
    // back below, before `permissions` is destroyed.
    Platform::PermissionService::SetCurrent(permissions.get());
    {
        const auto photos = std::make_unique<Platform::FolderPhotoLibrary>(dir);
        EXPECT_EQ(photos->SaveScreenshot(SmallPngText(), GetParam().name), GetParam().saved)
            << GetParam().name;
    }
    Platform::PermissionService::SetCurrent(nullptr);
    size_t written = 0;
    // The walk starts one level above `photos`, so a file that "../escape.png" put beside the
    // folder would be counted too. Folders add 0.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Path()))
        written += e.is_regular_file();
    EXPECT_EQ(written, GetParam().saved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, PhotoNames,
                         ::testing::Values(NameCase{"treat_a.png", true}, NameCase{"../escape.png", false},
                                           NameCase{"sub/x.png", false}, NameCase{"/tmp/abs.png", false},
                                           NameCase{"picture.txt", false}, NameCase{".png", false}));

TEST(PhotoLibrary, TextThatIsNotAPngIsRefused) {
    Testing::TempFolder folder;
    const auto permissions = std::make_unique<Platform::FixedPermissionService>(true);
    Platform::PermissionService::SetCurrent(permissions.get());
    const auto photos = std::make_unique<Platform::FolderPhotoLibrary>(folder.Path());
    // Permission is granted and both names are plain .png names, so the refusals come from the
    // text alone; `%` is not even in the Base64 alphabet.
    EXPECT_FALSE(photos->SaveScreenshot("bm90IGEgcGljdHVyZQ==", "a.png"));
    EXPECT_FALSE(photos->SaveScreenshot("%%%", "b.png"));
    Platform::PermissionService::SetCurrent(nullptr);
}

TEST(PhotoLibrary, ThePicturesFolderComesFromTheUsersFolderSettings) {
    Testing::TempFolder home;
    std::filesystem::create_directories(home.Path() / ".config");
    std::ofstream(home.Path() / ".config" / "user-dirs.dirs")
        << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The environment belongs to the whole process, so HOME is put back at the end for later
    // tests. A null from getenv becomes "", as a std::string cannot be built from null.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.Path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    // `$HOME` in the settings line is replaced by the folder set above, and the name passed in
    // becomes the last path part. With the file gone the answer falls back to Pictures under HOME,
    // and XDG_PICTURES_DIR in the environment takes the place of that fallback.
    EXPECT_EQ(Platform::FolderPhotoLibrary::DefaultFolder("Sweet Treats"), home.Path() / "Bilder" / "Sweet Treats");
    std::filesystem::remove(home.Path() / ".config" / "user-dirs.dirs");
    EXPECT_EQ(Platform::FolderPhotoLibrary::DefaultFolder("Sweet Treats"),
              home.Path() / "Pictures" / "Sweet Treats");
    ::setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
    EXPECT_EQ(Platform::FolderPhotoLibrary::DefaultFolder("Sweet Treats"),
              std::filesystem::path("/srv/pics/Sweet Treats"));
    ::unsetenv("XDG_PICTURES_DIR");
    ::setenv("HOME", oldHome.c_str(), 1);
}
}  // namespace
