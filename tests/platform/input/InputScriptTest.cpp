/*
 * Tests the parsing and the playing of input scripts. Parsing must drop a bad entry with a logged
 * error yet keep the good ones, and refuse a text whose outer shape is wrong. The play tests load
 * a scene, feed the script to the engine's input one frame at a time and then look at what the
 * nodes' behaviours counted and how far the dragged node went. The same play runs as a plain list
 * and with a named screen size, which lets positions scale to another screen.
 */
#include "platform/input/InputScript.h"
#include "platform/storage/Files.h"
#include "tests/platform/input/InputBehaviours.h"
#include "tests/platform/render/RenderFixture.h"

using namespace Platform;

namespace {
struct BadEntry {
    const char* name;
    const char* entry;
    // Part of the message that is enough to tell the reason, not the whole line.
    const char* error;
};
void PrintTo(const BadEntry& b, std::ostream* out) { *out << b.name; }
class BadEntries : public Testing::EngineTest, public ::testing::WithParamInterface<BadEntry> {};
}  // namespace

// A good entry is put first, so the bad one has index 1 in the message, and the single entry left
// proves that parsing carried on past the error or kept what it had.
TEST_P(BadEntries, AreSkippedWithAnErrorNamingTheEntry) {
    const std::string text = std::string(R"([{"frame": 1, "key": "a"}, )") + GetParam().entry + "]";
    const auto script = InputScript::Parse(text, "moves.json");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->Entries().size(), 1u);
    EXPECT_TRUE(LogHas(LogLevel::Error, "input script moves.json entry 1: ")) << Log::Lines().back().text;
    EXPECT_TRUE(LogHas(LogLevel::Error, GetParam().error)) << Log::Lines().back().text;
}

// 216001 is one past the last frame allowed. 1e39 is a fine double but lies beyond the largest
// float, about 3.4e38, so it can't be a position.
INSTANTIATE_TEST_SUITE_P(
    Script, BadEntries,
    ::testing::Values(BadEntry{"NotAnObject", "3", "must be an object"},
                      BadEntry{"NoFrame", R"({"down": [1, 2]})", "\"frame\" must be"},
                      BadEntry{"FrameZero", R"({"frame": 0, "down": [1, 2]})", "\"frame\" must be"},
                      BadEntry{"NegativeFrame", R"({"frame": -3, "down": [1, 2]})", "\"frame\" must be"},
                      BadEntry{"PositionNotAPair", R"({"frame": 2, "move": [1]})", "screen position"},
                      BadEntry{"PositionNotNumbers", R"({"frame": 2, "up": ["a", 2]})", "screen position"},
                      BadEntry{"UnknownKey", R"({"frame": 2, "key": "f13"})", "must name a key"},
                      BadEntry{"TwoKinds", R"({"frame": 2, "down": [1, 2], "key": "a"})", "exactly one"},
                      BadEntry{"NoKind", R"({"frame": 2})", "exactly one"},
                      BadEntry{"FrameNearTheEndOfTime", R"({"frame": 9223372036854775807, "down": [1, 2]})",
                               "\"frame\" must be a whole number from 1 to 216000"},
                      BadEntry{"FrameBeyondAnHour", R"({"frame": 216001, "key": "a"})", "\"frame\" must be"},
                      BadEntry{"PositionBeyondFloats", R"({"frame": 2, "down": [1e39, 2]})", "screen position"},
                      BadEntry{"BadPointer", R"({"frame": 2, "down": [1, 2], "pointer": "x"})",
                               "\"pointer\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Three different failures: JSON of the wrong shape, JSON that breaks off, and a file that isn't
// there, whose error must name the path.
TEST(Script, ThatIsNotAnArrayIsRefused) {
    Log::SetEcho(false);
    EXPECT_FALSE(InputScript::Parse(R"({"frame": 1})", "x.json"));
    EXPECT_FALSE(InputScript::Parse("[1, 2", "x.json"));
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.json"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "/nonexistent/script.json cannot be read"));
}

// Entries are sorted by frame, and those of the same frame keep their order in the file: frames 3,
// 1, 3 become 1, 3, 3 with the release still ahead of the key. std::get throws if an entry holds
// the other kind of input.
TEST(Script, EntriesAreGivenAtTheirFramesInFileOrder) {
    auto script = InputScript::Parse(
        R"([{"frame": 3, "up": [5, 6], "pointer": 2}, {"frame": 1, "down": [1, 2]}, {"frame": 3, "key": "space"}])",
        "s");
    ASSERT_TRUE(script);
    const auto& e = script->Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].frame, 1u);
    EXPECT_EQ(std::get<RawPointer>(e[0].input).type, RawPointer::Type::Down);
    EXPECT_EQ(std::get<RawPointer>(e[1].input).pointerId, 2);
    EXPECT_EQ(std::get<RawPointer>(e[1].input).position, (Vec2{5, 6}));
    EXPECT_EQ(std::get<Key>(e[2].input), Key::Space);
}

namespace {
// The same play, written as a plain list of the run's pixels or for a named
// screen size, run on a screen of `width` x `height`.
struct PlayCase {
    const char* name;
    // the script's text from the plain list in the file
    std::string (*script)(const std::string& list);
    float width, height;
    // how far the run's screen is from the one the positions were written for
    float scale;
};
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class ScriptedPlay : public Testing::EngineTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    // The behaviours are registered before the scene is loaded, since the tests expect to find
    // them on its nodes.
    void SetUp() override {
        EngineTest::SetUp();
        Testing::RegisterInputBehaviours();
        StartEngine();
        m_engine->SetScreenSize({GetParam().width, GetParam().height});
        ASSERT_TRUE(m_engine->LoadSceneFileNow(TestData("platform/render/scenes/input.json")));
    }
    // The result of Find is dereferenced unchecked, so the path must exist in the scene.
    Node& At(std::string_view path) { return *m_engine->ActiveScene().Find(path); }
};

std::string Plain(const std::string& list) { return list; }
// Wraps the same list in an object that names the screen its positions were written for.
std::string Sized(const std::string& list) { return R"({"size": [540, 960], "events": )" + list + "}"; }
}  // namespace

// On the 540 x 960 screen the canvas is half the reference size: the cherry
// sits at screen (270, 680), the play button at (270, 280).
TEST_P(ScriptedPlay, ADragMovesTheNodeAndATapReachesItsListener) {
    const auto list = ReadFileText(TestData("platform/render/scripts/drag_and_tap.json"));
    ASSERT_TRUE(list);
    auto script = InputScript::Parse(GetParam().script(*list), "drag_and_tap.json");
    ASSERT_TRUE(script);
    const Vec3 start = At("Canvas/Cherry").GetRect().Position();
    bool escaped = false;
    // Frames count from 1, the lowest a script may use. Feed comes before RunFrame so that the
    // frame sees its own input.
    for (uint64_t frame = 1; frame <= 20; ++frame) {
        script->Feed(m_engine->GetInput(), frame, m_engine->ScreenSize());
        m_engine->RunFrame(1.0f / 60.0f);
        // A key counts as down for one frame only, so it has to be looked for inside the loop.
        escaped = escaped || m_engine->GetInput().GetKeyDown(Key::Escape);
    }
    EXPECT_TRUE(script->Finished());
    const auto* follower = At("Canvas/Cherry").GetBehaviour<Testing::DragFollower>();
    EXPECT_EQ(follower->m_begins, 1);
    EXPECT_EQ(follower->m_ends, 1);
    // The pointer went 100 right and 100 down; its first move of 3 pixels stayed
    // inside the engine's drag threshold and is not followed.
    const Vec3 moved = At("Canvas/Cherry").GetRect().Position() - start;
    // 100 less the 3 pixels of the first move leaves 97. Script positions count downwards while
    // world y goes up, hence the minus below. On the 810 x 1440 screen the scale of 1.5 makes
    // these 145.5 and -150.
    EXPECT_NEAR(moved.x, 97 * GetParam().scale, 0.01);
    EXPECT_NEAR(moved.y, -100 * GetParam().scale, 0.01);
    EXPECT_EQ(At("Canvas/Play").GetBehaviour<Testing::TapCounter>()->m_taps, 1);
    EXPECT_TRUE(escaped);
}

INSTANTIATE_TEST_SUITE_P(Script, ScriptedPlay,
                         ::testing::Values(PlayCase{"PlainListOnItsScreen", Plain, 540, 960, 1},
                                           PlayCase{"SizedOnItsScreen", Sized, 540, 960, 1},
                                           PlayCase{"SizedOnALargerScreen", Sized, 810, 1440, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Script, WithABadSizeOrNoEventsIsRefused) {
    Log::SetEcho(false);
    for (const char* text : {R"({"size": [0, 960], "events": []})", R"({"size": [540], "events": []})",
                             R"({"events": []})", R"({"size": [540, 960]})", R"({"size": [540, 960], "events": 3})"}) {
        // Without this, a line logged for an earlier text could satisfy the check for this one.
        Log::Clear();
        EXPECT_FALSE(InputScript::Parse(text, "x.json")) << text;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "input script x.json")) << text;
    }
}
