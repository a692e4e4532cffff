/*
 * Exercises file storage under a temporary root folder: atomic writes, moving unreadable files
 * aside under numbered names, and clearing up after unfinished writes. A write goes to a temporary
 * file first and is then renamed over the target, so a reader finds either the old content or the
 * new one whole. A fault hook, called at each step of a write, lets tests look at the folder in
 * mid-write or make one step fail. Failures are expected as a false result together with an error
 * line.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/storage/Storage.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"

using namespace Platform;

TEST(Storage, WritesWholeFilesAndSetsAsideUnreadableOnes) {
    Testing::TempFolder dir;
    Storage s(dir.Path());
    ASSERT_TRUE(s.WriteText("a/b.txt", "one"));
    ASSERT_TRUE(s.WriteText("a/b.txt", "two"));
    EXPECT_EQ(*s.ReadText("a/b.txt"), "two");
    EXPECT_EQ(s.ListFolder("a"), std::vector<std::string>{"b.txt"});  // no temporary left behind

    EXPECT_EQ(s.SetAside("a/b.txt"), "a/b.txt.bad-1");
    ASSERT_TRUE(s.WriteText("a/b.txt", "three"));
    // The name ending in 1 is taken by the first file set aside, so the count moves on and the
    // older copy keeps its content.
    EXPECT_EQ(s.SetAside("a/b.txt"), "a/b.txt.bad-2");
    EXPECT_EQ(*s.ReadText("a/b.txt.bad-1"), "two");
    EXPECT_FALSE(s.Exists("a/b.txt"));
    EXPECT_FALSE(s.ReadText("a/b.txt"));
}

TEST(Storage, AFailedWriteKeepsWhatWasThereAndSaysSo) {
    Testing::TempFolder dir;
    Storage s(dir.Path());
    ASSERT_TRUE(s.CreateFolder("taken"));
    ASSERT_TRUE(s.WriteText("taken/inner.txt", "old"));
    EXPECT_FALSE(s.WriteText("taken", "new"));  // a folder stands where the file would go
    EXPECT_EQ(*s.ReadText("taken/inner.txt"), "old");
    // Here a file stands where the path needs a folder.
    EXPECT_FALSE(s.WriteText("taken/inner.txt/x", "new"));
    // The one entry is the folder "taken": neither failed write left a temporary file beside it.
    EXPECT_EQ(s.ListFolder("").size(), 1u);
}

TEST(Storage, ARelativeRootIsTakenFromTheFolderThatStarted) {
    Testing::TempFolder dir;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    Storage s("saves");
    // The working folder is changed back before the storage is used, so the root can only be right
    // if it was made absolute in the constructor.
    std::filesystem::current_path(before);
    EXPECT_EQ(s.Root(), dir.Path() / "saves");
    // a full path under the root, as the persisters pass it, lands there once
    ASSERT_TRUE(s.WriteText(s.Path("ptddata.txt").string(), "{}"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "saves" / "ptddata.txt"));
}

TEST(Storage, SetsAsideBeyondEveryTakenNameAndNeverReplacesOne) {
    Testing::TempFolder dir;
    Storage s(dir.Path());
    s.SetDurable(false);
    // Each file holds its own number, so a set-aside that overwrote one of them would show in its
    // content.
    for (int n = 1; n <= 1000; ++n) ASSERT_TRUE(s.WriteText("p.txt.bad-" + std::to_string(n), std::to_string(n)));
    ASSERT_TRUE(s.WriteText("p.txt", "unreadable"));
    EXPECT_EQ(s.SetAside("p.txt"), "p.txt.bad-1001");
    EXPECT_EQ(*s.ReadText("p.txt.bad-1001"), "unreadable");
    EXPECT_EQ(*s.ReadText("p.txt.bad-1000"), "1000");
}

// Set-aside numbers at the top of their range: the count goes on from 1.
class SetAsideNearTheTop : public ::testing::TestWithParam<const char*> {};

TEST_P(SetAsideNearTheTop, StillFindsAFreeName) {
    Testing::TempFolder dir;
    Storage s(dir.Path());
    s.SetDurable(false);
    ASSERT_TRUE(s.WriteText(std::string("p.txt.bad-") + GetParam(), "older"));
    ASSERT_TRUE(s.WriteText("p.txt", "unreadable"));
    const std::string aside = s.SetAside("p.txt");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(*s.ReadText(aside), "unreadable");
    // Finding a free name is not enough: the older file at the top of the range must not have been
    // replaced.
    EXPECT_EQ(*s.ReadText(std::string("p.txt.bad-") + GetParam()), "older");
    EXPECT_FALSE(s.Exists("p.txt"));
}

// 18446744073709551615 is the largest unsigned 64-bit number, and adding one to it wraps to 0. The
// others lie 1, 100 and 99 below it, so a search that counts up from them soon meets the same end.
INSTANTIATE_TEST_SUITE_P(Numbers, SetAsideNearTheTop,
                         ::testing::Values("18446744073709551615", "18446744073709551614",
                                           "18446744073709551515", "18446744073709551516"));

TEST(Storage, WritersNeverShareATemporaryFile) {
    Testing::TempFolder dir;
    Storage s(dir.Path());
    std::vector<std::string> temps;
    s.SetFaultHook([&](WriteStep step) {
        // Just before the rename the temporary file is complete but still has its own name, so a
        // listing of the folder finds it.
        if (step == WriteStep::Rename)
            for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
                if (e.path().extension() == ".tmp") temps.push_back(e.path().filename().string());
        // Zero lets the step go ahead; any other value is taken as the error number with which it
        // fails.
        return 0;
    });
    ASSERT_TRUE(s.WriteText("a.txt", "1"));
    ASSERT_TRUE(s.WriteText("a.txt", "2"));
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_NE(temps[0], temps[1]);
    // A second Storage on the same folder can write the same file as well.
    EXPECT_TRUE(Storage(dir.Path()).WriteText("a.txt", "3"));
}

// A failure at each step of an atomic write leaves a complete file (the previous
// one while the rename has not happened) and is reported, never taken as success.
class StorageFault : public ::testing::TestWithParam<std::pair<WriteStep, int>> {};

TEST_P(StorageFault, LeavesAWholeFileAndReportsTheFailure) {
    const auto [failing, error] = GetParam();
    Testing::TempFolder dir;
    Storage s(dir.Path());
    ASSERT_TRUE(s.WriteText("ptddata.txt", "old"));
    // Drops the lines logged so far, so that those found below come from the failing write.
    Log::Clear();
    s.SetFaultHook([failing = failing, error = error](WriteStep step) { return step == failing ? error : 0; });
    EXPECT_FALSE(s.WriteText("ptddata.txt", "new"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "cannot write"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, std::strerror(error)));
    const std::string now = *s.ReadText("ptddata.txt");
    // The folder is synced after the rename, when the new file is already in place. That failure
    // is still reported, but the content is the new one; with the earlier steps the old file is
    // untouched.
    EXPECT_EQ(now, failing == WriteStep::SyncFolder ? "new" : "old");
    EXPECT_EQ(s.ListFolder("").size(), 1u);  // no temporary left behind
}

INSTANTIATE_TEST_SUITE_P(Steps, StorageFault,
                         ::testing::Values(std::pair{WriteStep::Open, EACCES}, std::pair{WriteStep::Write, ENOSPC},
                                           std::pair{WriteStep::Flush, EIO}, std::pair{WriteStep::Rename, EXDEV},
                                           std::pair{WriteStep::SyncFolder, EIO}));

TEST(Storage, RemovesOnlyTheTemporariesOfUnfinishedWrites) {
    Testing::TempFolder dir;
    Storage s(dir.Path());
    s.SetDurable(false);
    // What is removed has a leading dot, the file name, two numbers joined by a hyphen and the
    // ending .tmp, in subfolders too. The others each miss a part: notes.tmp has neither dot nor
    // numbers, .a.b-c.tmp has letters for numbers, .x.12.tmp has only one number.
    const char* unfinished[] = {".ptddata.txt.4242-7.tmp", "crosspromo/.icon.png.1-1.tmp"};
    const char* others[] = {"ptddata.txt", "notes.tmp", ".a.b-c.tmp", ".x.12.tmp", "crosspromo/icon.png"};
    for (const char* name : unfinished) ASSERT_TRUE(s.WriteText(name, "half"));
    for (const char* name : others) ASSERT_TRUE(s.WriteText(name, "kept"));
    s.RemoveStaleTemporaries();
    for (const char* name : unfinished) EXPECT_FALSE(s.Exists(name)) << name;
    for (const char* name : others) EXPECT_TRUE(s.Exists(name)) << name;
}
