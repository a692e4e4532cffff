/*
 * Writes, replaces and sets aside files in a temporary folder, and checks that failed writes leave
 * the existing contents alone.
 */
#include <gtest/gtest.h>

#include "platform/Storage.h"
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
    // The number moves on because bad-1 is taken, so the copy set aside earlier is not
    // overwritten.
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
    // The reverse case: a file stands where a folder is needed.
    EXPECT_FALSE(s.WriteText("taken/inner.txt/x", "new"));
    // Only "taken" is left at the root, so the failed writes dropped nothing beside it.
    EXPECT_EQ(s.ListFolder("").size(), 1u);
}
