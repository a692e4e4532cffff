/*
 * Feeds hand-made SDL events to a WindowInput and checks the pointers, keys, pauses and quits that
 * the engine gets. The fixture covers the screen with one node whose listener records kind,
 * pointer id and position. Tests send events with Send and run a frame before they read the
 * pointer record. Window y counts from the top and engine y from the bottom, so expected positions
 * are flipped, and mouse positions are moved to the centre of their pixel.
 */
#include "platform/input/WindowInput.h"
#include "platform/scene/Node.h"
#include "tests/common/TestEngine.h"

using namespace Platform;

namespace {
// Keeps each pause call in order, so a doubled call shows as well as a missing one.
class PauseProbe : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
    PLATFORM_NO_FIELDS()
};

struct Seen {
    PointerKind kind;
    int pointer;
    Vec2 at;
};

// A 270 x 480 screen covered by one node that records what reaches it.
class WindowEvents : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        m_engine->SetScreenSize({270, 480});
        Node& n = m_engine->ActiveScene().CreateRoot("screen");
        // The centre of the screen, so that the node spans 0 to 270 and 0 to 480 and no press on
        // the screen misses it.
        n.GetRect().SetAnchoredPosition({135, 240});
        n.GetRect().SetSizeDelta({270, 480});
        n.image.emplace();
        n.relay.emplace();
        // Click is left out, so the counts in the tests cover only Down, Up and Drag; the test
        // that cares about clicks adds its own listener.
        n.relay->Add(
            this,
            PointerMask(PointerKind::Down) | PointerMask(PointerKind::Up) | PointerMask(PointerKind::Drag),
            [this](PointerKind k, const PointerEvent& ev) {
                seen.push_back({k, ev.pointerId, ev.position});
            });
        probe = &n.AddBehaviour<PauseProbe>();
        // Window units and pixels are equal here, so one unit is one pixel. Tests that need a
        // scale or bars call SetSizes again.
        input.SetSizes({270, 480}, {270, 480});
    }
    void Send(const SDL_Event& e) { input.Handle(e, *m_engine); }
    // `which` tells a real mouse from the mouse events SDL makes up for touches, which carry
    // SDL_TOUCH_MOUSEID.
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels, so (0.5, 0.25) is
    // halfway across and a quarter down.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    WindowInput input;
    std::vector<Seen> seen;
    PauseProbe* probe = nullptr;
};
}  // namespace

// Half a pixel is added before the flip: x is 10 + 0.5, y is 480 - 20.5 = 459.5.
TEST_F(WindowEvents, MouseBecomesAPointerAtPixelCentresCountedFromTheBottom) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 40;
    move.motion.y = 20;
    Send(move);
    Send(Button(SDL_MOUSEBUTTONUP, 40, 20));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, PointerKind::Down);
    EXPECT_EQ(seen[0].pointer, WindowInput::kMousePointer);
    EXPECT_EQ(seen[0].at, (Vec2{10.5f, 459.5f}));
    EXPECT_EQ(seen[1].kind, PointerKind::Drag);
    EXPECT_EQ(seen[2].kind, PointerKind::Up);
    EXPECT_EQ(seen[2].at, (Vec2{40.5f, 459.5f}));
}

TEST_F(WindowEvents, WindowUnitsAreScaledToPixels) {
    // Two pixels to a window unit. The half is added before scaling: 10.5 * 2 = 21, and 480 - 20.5
    // * 2 = 439.
    input.SetSizes({135, 240}, {270, 480});
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].at, (Vec2{21, 439}));
}

TEST_F(WindowEvents, ALetterboxedWindowCountsPointersFromTheDrawnArea) {
    // a 470 x 480 window drawing the 270 x 480 screen between two 100-pixel bars
    input.SetSizes({470, 480}, {470, 480}, {100, 0, 270, 480});
    // 110 less the left bar of 100 is 10, so the result matches that of a window with no bars.
    Send(Button(SDL_MOUSEBUTTONDOWN, 110, 20));
    Send(Button(SDL_MOUSEBUTTONUP, 110, 20));
    RunFrames(1);
    // The fraction is of the whole window, bars included: 0.5 * 470 - 100 = 135, and 480 - 0.25 *
    // 480 = 360.
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].at, (Vec2{10.5f, 459.5f}));
    EXPECT_EQ(seen[2].at, (Vec2{135, 360}));
}

TEST_F(WindowEvents, OtherButtonsTouchMiceAndStrayMovesAreIgnored) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    Send(move);
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // A left release this time, but the presses before it were ignored, so there is nothing to
    // release.
    Send(Button(SDL_MOUSEBUTTONUP, 10, 10));
    RunFrames(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowEvents, EachFingerIsItsOwnPointer) {
    // the right half of the screen listens too, so two fingers hold two nodes
    Node& right = m_engine->ActiveScene().Roots().front()->CreateChild("right");
    // Offset from the parent's centre: 135 + 67.5 = 202.5, so this node covers 135 to 270 across.
    right.GetRect().SetAnchoredPosition({67.5f, 0});
    right.GetRect().SetSizeDelta({135, 480});
    right.image.emplace();
    right.relay.emplace();
    // The fixture's key can be used again because this is another node's relay.
    right.relay->Add(this, PointerMask(PointerKind::Down) | PointerMask(PointerKind::Up),
                     [this](PointerKind k, const PointerEvent& ev) {
                         seen.push_back({k, ev.pointerId, ev.position});
                     });
    Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 99, 0.75f, 0.5f));
    Send(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    // Finger 77 has gone and 99 still holds pointer 2, so the newcomer takes 1, the lowest free
    // id. It also lands on the left node, which 77 has let go.
    Send(Finger(SDL_FINGERDOWN, 55, 0.2f, 0.2f));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].pointer, 1);
    EXPECT_EQ(seen[0].at, (Vec2{67.5f, 360}));
    EXPECT_EQ(seen[1].pointer, 2);
    EXPECT_EQ(seen[2].kind, PointerKind::Up);
    EXPECT_EQ(seen[3].pointer, 1) << "a lifted finger's id is free again";
}

// The second press comes with no release between. Without an Up made up for the first, a listener
// would see two Downs in a row.
TEST_F(WindowEvents, APressWhilePressedReleasesTheOldPressFirst) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    Send(Button(SDL_MOUSEBUTTONDOWN, 50, 50));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].kind, PointerKind::Up);
    EXPECT_EQ(seen[1].at, (Vec2{10.5f, 469.5f})) << "where the old press was last seen";
    EXPECT_EQ(seen[2].kind, PointerKind::Down);
}

TEST_F(WindowEvents, LosingTheFocusReleasesEveryPointerWhereItWasLastSeen) {
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 60;
    move.motion.y = 20;
    Send(move);
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // nothing is left down: a later release is a stray
    Send(Button(SDL_MOUSEBUTTONUP, 60, 20));
    // Touching again after the focus went shows that losing it ends the presses held but doesn't
    // stop new ones.
    Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Send(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    RunFrames(1);
    std::vector<Seen> ups;
    // The moves leave Drag events in the record as well, so the releases are picked out before
    // counting.
    for (const Seen& s : seen)
        if (s.kind == PointerKind::Up) ups.push_back(s);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0].pointer, WindowInput::kMousePointer);
    EXPECT_EQ(ups[0].at, (Vec2{60.5f, 459.5f}));
    EXPECT_EQ(ups[1].pointer, 1);
    // The spot of the last move, not of the press: 0.5 * 270 = 135 and 480 - 0.25 * 480 = 360.
    EXPECT_EQ(ups[1].at, (Vec2{135, 360}));
}

// Full screen switched (or the window resized) mid-drag: the layout under the
// pointers moves, so their presses end where they were, and nothing is clicked.
TEST_F(WindowEvents, ANewWindowSizeReleasesEveryPointerWithoutAClick) {
    int clicks = 0;
    // Keyed by the counter's address, as `this` already stands for the fixture's listener on the
    // same relay.
    m_engine->ActiveScene().Roots().front()->relay->Add(
        &clicks, PointerMask(PointerKind::Click), [&clicks](PointerKind, const PointerEvent&) { ++clicks; });
    Send(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    // Same spot as the press, which would make a click had the resize not ended the press already.
    // Now it's a stray and adds nothing, so each half of the test leaves one Down and one Up.
    Send(Button(SDL_MOUSEBUTTONUP, 10, 20));
    RunFrames(1);
    Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    Send(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].kind, PointerKind::Up);
    EXPECT_EQ(seen[1].pointer, WindowInput::kMousePointer);
    EXPECT_EQ(seen[3].kind, PointerKind::Up);
    EXPECT_EQ(seen[3].pointer, 1);
    EXPECT_EQ(clicks, 0);
}

// The finger is never lifted by an event of its own, so the Up must come from minimising. The
// window is restored before the frame runs, and the release is still delivered, at the place of
// the press.
TEST_F(WindowEvents, MinimisingMidPressReleasesItBeforePausing) {
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    RunFrames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].kind, PointerKind::Up);
    EXPECT_EQ(seen[1].at, (Vec2{135, 240}));
}

namespace {
struct KeyCase {
    SDL_Keycode sdl;
    // Empty for keys the game has no use for; they must map to nothing and not to some default.
    std::optional<Key> key;
};
class Keys : public ::testing::TestWithParam<KeyCase> {};
}  // namespace

TEST_P(Keys, MapToTheGamesKeys) { EXPECT_EQ(WindowInput::KeyOf(GetParam().sdl), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(Window, Keys,
                         ::testing::Values(KeyCase{SDLK_a, KeyOf('a')}, KeyCase{SDLK_z, KeyOf('z')},
                                           KeyCase{SDLK_7, KeyOf('7')}, KeyCase{SDLK_ESCAPE, Key::Escape},
                                           KeyCase{SDLK_SPACE, Key::Space}, KeyCase{SDLK_AC_BACK, Key::Back},
                                           KeyCase{SDLK_F1, std::nullopt},
                                           KeyCase{SDLK_LSHIFT, std::nullopt}));

// The first frame sees the key go down. The event with `repeat` set is what SDL sends while a key
// is held, and it must not look like a new press in the next frame.
TEST_F(WindowEvents, KeyPressesButNotRepeatsBecomeKeyDowns) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_m;
    Send(key);
    RunFrames(1);
    EXPECT_TRUE(m_engine->GetInput().GetKeyDown(KeyOf('m')));
    key.key.repeat = 1;
    Send(key);
    RunFrames(1);
    EXPECT_FALSE(m_engine->GetInput().GetKeyDown(KeyOf('m')));
}

// Minimising twice gives one pause, and RESTORED followed by SHOWN gives one resume, as only a
// change of state is passed on. No frame is run here: the pause calls and the quit request take
// effect while the event is handled.
TEST_F(WindowEvents, ClosingQuitsAndMinimisingPausesOnce) {
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.Paused());
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Send(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m_engine->QuitRequested());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(m_engine->QuitRequested());
}
