/*
 * Installs the build into an empty prefix, looks for the desktop entry and the icon, then starts
 * the installed game and inspects its dumped tree. Before that start one text of the installed
 * catalog is changed, so finding the new text in the dump proves which content folder the game has
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/Files.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {

// `cmake --install` into a fresh prefix, and the installed game run from there.
TEST(Install, TheInstalledGameRunsOnItsOwnContentWithItsDesktopEntry) {
    Testing::TempFolder prefix;
    const auto install = Testing::RunProgram(std::string(PAVREL_CMAKE) + " --install " + PAVREL_BUILD_DIR +
                                             " --prefix " + prefix.Path().string());
    ASSERT_EQ(install.status, 0) << install.output;
    const auto share = prefix.Path() / "share";
    const auto desktop = Platform::ReadFileText(share / "applications" / "sweet-treats.desktop");
    ASSERT_TRUE(desktop);
    // The entry names the command and the icon without a path, so both must agree with the names
    // of the installed files.
    EXPECT_NE(desktop->find("Exec=sweet-treats"), std::string::npos);
    EXPECT_NE(desktop->find("Icon=sweet-treats"), std::string::npos);
    EXPECT_TRUE(
        std::filesystem::exists(share / "icons" / "hicolor" / "256x256" / "apps" / "sweet-treats.png"));

    // the installed menu says something of its own: the game must be reading it
    const auto catalogFile = share / "sweet-treats" / "content" / "lang" / "en.json";
    std::string catalog = Platform::ReadFileText(catalogFile).value_or("");
    const auto at = catalog.find("Let's play!");
    ASSERT_NE(at, std::string::npos);
    // 11 is the length of the old text. Only the installed copy changes; the sources keep theirs.
    catalog.replace(at, 11, "Installed!!");
    std::ofstream(catalogFile) << catalog;

    Testing::TempFolder storage;
    const auto dump = storage.Path() / "tree.json";
    // The language is given because only the English catalog was changed; otherwise the machine's
    // locale could choose another one.
    const auto run = Testing::RunProgram((prefix.Path() / "games" / "sweet-treats").string() +
                                         " --headless --lang en --frames 5 --storage " + storage.Path().string() +
                                         " --dump " + dump.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(Platform::ReadFileText(dump).value_or("").find("Installed!!"), std::string::npos);
}

}  // namespace
