/*
 * Loads sprites from the real content folder, by name and by folder, and checks how names are
 * resolved. Different spellings of a name lead to one shared sprite, while names that leave the
 * sprite folder give an empty result and an error line.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "tests/common/TestEngine.h"

using namespace Platform;

TEST(Resources, SpritesByNameAreDecodedOnceAndByFolderInNameOrder) {
    Log::SetEcho(false);
    Resources res(PAVREL_CONTENT_DIR);
    SpritePtr play = res.GetSprite("menu/btn_play");
    ASSERT_TRUE(play);
    EXPECT_GT(play->width, 0);
    EXPECT_EQ(play->width, 360) << "the native size, not the trimmed block's";
    ASSERT_TRUE(play->sheet);
    EXPECT_LE(play->region.w, play->width);
    // Compares the pointers, so a second decode with equal pixels would fail.
    EXPECT_EQ(res.GetSprite("menu/btn_play"), play);

    const std::vector<SpritePtr> menu = res.GetSpritesInFolder("menu");
    ASSERT_GE(menu.size(), 2u);
    // Strictly less, which rules out duplicates as well as wrong order.
    for (size_t i = 1; i < menu.size(); ++i) EXPECT_LT(menu[i - 1]->name, menu[i]->name);
    EXPECT_NE(std::find(menu.begin(), menu.end(), play), menu.end());

    Log::Clear();
    EXPECT_FALSE(res.GetSprite("menu/nothing"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "sprite \"menu/nothing\" not found"));
    EXPECT_TRUE(res.GetSpritesInFolder("no_such_folder").empty());
}

// Every spelling of one sprite is one cache entry; no spelling reaches outside
// the sprite folder.
TEST(Resources, ANameHasOneSpellingAndStaysInsideTheSpriteFolder) {
    Log::SetEcho(false);
    Resources res(PAVREL_CONTENT_DIR);
    const SpritePtr play = res.GetSprite("menu/btn_play");
    ASSERT_TRUE(play);
    for (const char* spelling : {"menu/./btn_play", "menu//btn_play", "./menu/btn_play", "menu/btn_play/."})
        EXPECT_EQ(res.GetSprite(spelling), play) << spelling;
    // Prefetching under other spellings must not replace the sprite already handed out.
    res.Prefetch({"menu/./btn_play", "./menu//btn_play"});
    EXPECT_EQ(res.GetSprite("menu/btn_play"), play);

    // The third name would climb out and come back to an existing sprite, yet it is refused as
    // well.
    for (const char* outside : {"/dev/zero", "../scenes/build", "menu/../../sprites/menu/btn_play", "", "/"}) {
        Log::Clear();
        EXPECT_FALSE(res.GetSprite(outside)) << outside;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "lies outside the sprite folder")) << outside;
    }
    EXPECT_TRUE(res.GetSpritesInFolder("../sprites/menu").empty());
}
