/*
 * Plays the strips fixture through real pointer events and frames, and checks building, scrolling,
 * selecting and error reporting of selection strips. Drags and taps go in through the engine's
 * input, and results are read back from node positions, from the log and from the probe call list
 * that the "ear" object fills. That list keeps growing until it is cleared, so tests with several
 * taps clear it between them. The last suite edits a copy of the fixture to put a scene starter
 * inside a reference node.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/Rect.h"
#include "tests/pretend/ScenePlay.h"

using namespace Pavrel::Pretend;
using Platform::Vec2;
using PretendTesting::Calls;

namespace {

// strips.json on a 540 x 960 screen: "flavours", a strip of the scoop sprites
// stacked 100 apart, scrolling from 0 down to -900; "boxes", containers of the
// ui sprites. "ear" notes what it hears.
class Strips : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("strips");
        RunFrames(10);  // the stack glides the items into place
        // Drops whatever was noted during loading, so Heard() starts empty in each test.
        Calls().clear();
    }
    // The strip scrolls by moving its own rect, so this is the scroll offset: 0 at the start, -900
    // with the tenth item where the first one was.
    float StripX() const { return NodeAt("Canvas/Main/flavours").GetRect().AnchoredPosition().x; }
    Vec2 ScreenOf(std::string_view path) const { return NodeAt(path).GetRect().Position().XY(); }
    // Event ids the ear heard.
    static std::vector<std::string> Heard() {
        // An entry reads "ear.got:<id>@...". The prefix is 8 characters long, so the id runs from
        // index 8 up to the '@': "ear.got:cup@..." gives "cup".
        std::vector<std::string> ids;
        for (const std::string& call : CallsStarting("ear.got:"))
            ids.push_back(call.substr(8, call.find('@') - 8));
        return ids;
    }
    // Runs frames until the strip stops; the number of frames it moved.
    int FramesUntilStill() {
        // The first frame without any change ends the loop and is not counted, so a resting strip
        // gives 0. The cap of 600 frames ends the wait for a strip that never settles.
        int moving = 0;
        for (float x = StripX(); moving < 600; ++moving) {
            RunFrames(1);
            if (StripX() == x) break;
            x = StripX();
        }
        return moving;
    }
};

TEST_F(Strips, AStripHasOneItemPerSpriteOfTheFolderMadeFromTheReference) {
    const Platform::Node& strip = NodeAt("Canvas/Main/flavours");
    ASSERT_EQ(strip.ChildCount(), 10u);
    EXPECT_EQ(strip.Child(0)->Name(), "item");
    EXPECT_EQ(strip.Child(9)->Name(), "item9");
    EXPECT_EQ(strip.Child(9)->image->sprite->name, "scoop/tub_vanilla");
    for (const auto& item : strip.Children()) {
        EXPECT_FALSE(item->image->catchesPointer);
        // The longer side decides, so both width and height must fit in 80 units.
        const Vec2 size = item->GetRect().Size();
        EXPECT_LE(std::max(size.x, size.y), 80.0f);
    }
}

TEST_F(Strips, ASwipeGlidesOnAfterTheFingerLiftsAndStopsWithinTheLimits) {
    Drag({400, 680}, {250, 680}, 3);
    const float released = StripX();
    EXPECT_LT(released, 0.0f);
    const int frames = FramesUntilStill();
    EXPECT_GT(frames, 5) << "the strip glides on";
    EXPECT_LT(StripX(), released);
    EXPECT_GE(StripX(), -900.0f);

    // Three swipes of 480 units ask for 1440, more than the 900 available, so the limit has to
    // hold against the remaining glide in each of the frames below.
    for (int i = 0; i < 3; ++i) Drag({500, 680}, {20, 680}, 8);
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        ASSERT_GE(StripX(), -900.0f);
    }
    EXPECT_EQ(StripX(), -900.0f) << "swipes far enough end at the limit";
    Drag({100, 680}, {520, 680}, 2);
    RunFrames(120);
    EXPECT_LE(StripX(), 0.0f);
    EXPECT_TRUE(Heard().empty()) << "a scroll never selects";
}

TEST_F(Strips, ATapSendsTheSpriteNameOfTheNearestItemWithinTwoHundredUnits) {
    Drag({500, 680}, {300, 680}, 2);
    FramesUntilStill();
    // a finger reaches what is on the screen only
    const Vec2 cup = ScreenOf("Canvas/Main/flavours/item3");
    // Pins the item to its sprite, since the taps below expect the name "cup", which is the sprite
    // name without its folder.
    ASSERT_EQ(NodeAt("Canvas/Main/flavours/item3").image->sprite->name, "scoop/cup");
    Tap(cup + Vec2{10, 0});
    EXPECT_EQ(Heard(), std::vector<std::string>{"cup"});

    Calls().clear();
    // The neighbours, 100 units to either side, are about 180 away and also in reach, so this
    // needs the nearest item to win and not just one in range.
    Tap(cup + Vec2{0, 150});
    EXPECT_EQ(Heard(), std::vector<std::string>{"cup"}) << "150 units above it";
    Calls().clear();
    // The range is exclusive: exactly 200 already misses, and the neighbours are about 224 away.
    Tap(cup + Vec2{0, 200});
    EXPECT_TRUE(Heard().empty()) << "200 units is too far";
}

TEST_F(Strips, ContainersTakeTheirSpriteNamesAndShowTheSpriteOnTheirFirstChild) {
    const Platform::Node& star = NodeAt("Canvas/Main/boxes/star");
    EXPECT_EQ(star.Child(0)->image->sprite->name, "ui/star");
    EXPECT_EQ(NodeAt("Canvas/Main/boxes").ChildCount(), 10u);
    Tap(ScreenOf("Canvas/Main/boxes/panel"));
    EXPECT_EQ(Heard(), std::vector<std::string>{"panel"});
}

TEST_F(Strips, BrokenStripsAreReportedAndTheSceneGoesOn) {
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "strips: Canvas/Main/nofolder: m_spriteFolder:"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "strips: Canvas/Main/noitem: m_reference:"));
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "strips: Canvas/Main/backwards: m_limit:"));
    EXPECT_EQ(NodeAt("Canvas/Main/nofolder").ChildCount(), 1u);
    // The position is compared with itself before the drag, so the test does not depend on where
    // the fixture puts the strip.
    const float x = NodeAt("Canvas/Main/backwards").GetRect().AnchoredPosition().x;
    Drag({400, 30}, {100, 30}, 3);
    RunFrames(10);
    EXPECT_EQ(NodeAt("Canvas/Main/backwards").GetRect().AnchoredPosition().x, x) << "it does not scroll";
    // A sound strip in the same scene must still answer a tap after its broken neighbours were
    // reported.
    Tap(ScreenOf("Canvas/Main/flavours/item"));
    EXPECT_EQ(Heard().size(), 1u);
}

// A scene starter inside a strip's reference item or container: each copy would
// start the scene's controllers again, which would make the copies again.
class StarterInTheReference : public PretendTesting::ScenePlay,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(StarterInTheReference, DrivesNothingAndTheSceneStarts) {
    std::ifstream in(ScenePath("strips") + ".json");
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // Matches the fixture's text literally, including spaces and the comma after the name.
    // Reformatting strips.json breaks the match, which the assertion below reports.
    const std::string node = std::string(R"({ "name": ")") + GetParam() + "\", ";
    const size_t at = text.find(node);
    ASSERT_NE(at, std::string::npos);
    // The inserted text ends in a comma, so the node's remaining fields follow it and the file
    // stays valid JSON.
    text.insert(at + node.size(),
                R"("behaviours": [ { "type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Game"] } ], )");
    const auto file = m_storage.Path() / "strips.json";
    std::ofstream(file) << text;
    StartEngine();
    ASSERT_TRUE(m_engine->LoadSceneFileNow(file));
    RunFrames(2);
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "this one drives nothing"));
    // Still ten: the extra starter has not set off another round of copying.
    EXPECT_EQ(NodeAt("Canvas/Main/flavours").ChildCount(), 10u);
    EXPECT_GT(NodeAt("Canvas/Main/boxes").ChildCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Strips, StarterInTheReference, ::testing::Values("item", "box"));

}  // namespace
