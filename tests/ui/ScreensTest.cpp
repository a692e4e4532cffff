/*
 * Taps the navigators of a fixture scene and checks how the screen manager switches views: which
 * nodes are active, what its listeners hear and in which order, which clips sound and which views
 * are listed as showing. Most tests begin with Start, which plays out the default view's
 * transition and empties the log, so that only their own taps are recorded. Waiting is counted in
 * frames at 60 per second: 20 frames outlast a 0.25 s tween (15 frames) and 40 outlast one of 0.5
 * s (30 frames).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"
#include "tests/ui/UiScenePlay.h"
#include "ui/CScreenManager.h"
#include "ui/IView.h"
#include "ui/IViewListener.h"

using namespace Pavrel::UI;
using Platform::Vec2;

namespace {

// Notes every announcement as "<view>:<state>".
class Announcements : public IViewListener {
public:
    void OnChangeVisibility(const std::string& viewId, ViewState state) override {
        // The state's number is the index into the name table, giving entries such as
        // "A:DidAppear".
        heard.push_back(viewId + ":" + std::string(PlatformEnumNames(state)[size_t(state)]));
    }
    std::vector<std::string> heard;
};

// screens.json: views A (default; show and hide tweens of 0.25 s), B (show 0.5 s on
// an inactive child, hide 0.25 s) and C (no tweens); navigators along the bottom.
class Screens : public UiTesting::UiScenePlay {
protected:
    // Screen pixels of the four navigators, 100 apart along the bottom.
    static constexpr Vec2 kToA{70, 80}, kToB{170, 80}, kToC{270, 80}, kHideA{370, 80};

    // Both settings are replaced in the scene's text even when the value stays the same, so Load
    // fails the test if the fixture no longer contains either of them.
    void Start(bool stackable = false, const char* transition = "Simultaneous") {
        Load("screens", {{"\"m_transitionType\": \"Simultaneous\"",
                          std::string("\"m_transitionType\": \"") + transition + "\""},
                         {"\"m_isStackable\": false",
                          stackable ? "\"m_isStackable\": true" : "\"m_isStackable\": false"}});
        Manager().AddScreenListener(log);
        // the default view's own show transition
        RunFrames(20);
        log.heard.clear();
    }
    CScreenManager& Manager() const { return Behaviour<CScreenManager>("Canvas/Screens"); }
    bool Visible(const char* view) const { return NodeAt(std::string("Canvas/") + view).ActiveSelf(); }
    // Tells whether the clip is playing at this moment, so ask right after the tap, before the
    // clip can run out.
    bool Sounding(const char* clip) const {
        auto* audio = Pavrel::Core::PavrelEngine::Instance()->GetSystem<Pavrel::Audio::AudioSystem>();
        return audio->GetManager<Pavrel::Audio::SfxManager>()->IsSoundPlaying(clip);
    }
    // Keeps the manager's order, in which the last id is the top of the stack.
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const auto& view : Manager().ViewManager()->Showings())
            ids.push_back(view.Get()->ViewData().m_viewId);
        return ids;
    }
    Announcements log;
};

TEST_F(Screens, TheDefaultViewPlaysItsShowTweensAndTheOthersAreHiddenSilently) {
    Load("screens");
    // Added after Load has run the first frame, so the log misses what was announced in it and
    // ends up with A's DidAppear alone.
    Manager().AddScreenListener(log);
    EXPECT_TRUE(Visible("A"));
    EXPECT_FALSE(Visible("B"));
    EXPECT_FALSE(Visible("C"));
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"A"});
    EXPECT_TRUE(Manager().ViewManager()->IsTransitioning());
    // A tap takes two frames, well inside the 15 of A's show tween.
    Tap(kToB);
    EXPECT_FALSE(Visible("B")) << "refused while the start transition plays";
    RunFrames(20);
    EXPECT_EQ(log.heard, std::vector<std::string>{"A:DidAppear"});
    EXPECT_FALSE(Manager().ViewManager()->IsTransitioning());
}

struct SwitchCase {
    const char* transition;
    int framesToAHidden;  // frames at 60 per second, the tap's release frame counted
    int framesToBShown;
};
class ScreenSwitch : public Screens, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ScreenSwitch, ANavigatorTapHidesTheShownViewAndShowsItsOwnWithTheirTweens) {
    const SwitchCase& c = GetParam();
    Start(false, c.transition);
    Tap(kToB);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"A:WillDisappear", "B:WillAppear"}));
    EXPECT_TRUE(Visible("B")) << "a showing view is visible while its tweens play";
    EXPECT_TRUE(Visible("A"));
    EXPECT_TRUE(NodeAt("Canvas/B_badge").ActiveSelf())
        << "the navigator's listener node is shown from WillAppear";
    EXPECT_TRUE(Sounding("tap"));
    EXPECT_TRUE(Manager().ViewManager()->IsTransitioning());

    // Both loops stop at 120 frames, so a transition that never ends fails the checks below
    // instead of hanging the test.
    int frames = 1;  // the tap's release frame already advanced the tweens once
    while (Visible("A") && frames < 120) RunFrames(1), ++frames;
    EXPECT_NEAR(frames, c.framesToAHidden, 2);
    EXPECT_EQ(log.heard.at(2), "A:DidDisappear");
    while (log.heard.size() < 4 && frames < 120) RunFrames(1), ++frames;
    EXPECT_NEAR(frames, c.framesToBShown, 2);
    // at() throws if the announcement never came, where plain indexing would read past the end.
    EXPECT_EQ(log.heard.at(3), "B:DidAppear");
    // The scales are the end values of the two tweens, so both ran to completion rather than being
    // cut off.
    EXPECT_EQ(NodeAt("Canvas/A").GetRect().LocalScale().x, 0.5f);
    EXPECT_EQ(NodeAt("Canvas/B/panel").GetRect().LocalScale().x, 2.0f)
        << "inactive descendants' tweens play too";
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"B"});
    EXPECT_FALSE(Manager().ViewManager()->IsTransitioning());
}

// A's hide takes 0.25 s, or 15 frames, and B's show 0.5 s, or 30. Run together they end near
// frames 15 and 30; one after the other, B ends near 15 + 30 = 45. The expected figures are one
// higher, and the test allows two frames either way.
INSTANTIATE_TEST_SUITE_P(Transitions, ScreenSwitch,
                         ::testing::Values(SwitchCase{"Simultaneous", 16, 31},
                                           SwitchCase{"StepByStep", 16, 46}),
                         [](const auto& info) { return std::string(info.param.transition); });

TEST_F(Screens, ATapDuringASwitchIsRefusedWithoutASound) {
    Start();
    Tap(kToB);
    // Comes two frames after the first tap, while A is still hiding and B still showing.
    Tap(kToC);
    EXPECT_FALSE(Visible("C"));
    EXPECT_FALSE(Sounding("ding"));
    RunFrames(40);
    EXPECT_TRUE(Visible("B"));
    EXPECT_FALSE(Visible("C"));
    EXPECT_FALSE(NodeAt("Canvas/C_badge").ActiveSelf());
}

TEST_F(Screens, OnAStackableManagerASwitchDuringATransitionShowsTheViewOverTheOthers) {
    Start(true);
    Tap(kToB);
    Tap(kToC);
    EXPECT_TRUE(Visible("C"));
    EXPECT_TRUE(Sounding("ding"));
    RunFrames(40);
    EXPECT_TRUE(Visible("A")) << "nothing is hidden on a stackable manager";
    EXPECT_TRUE(Visible("B"));
    // Views are listed in the order they were shown.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Screens, HidingAViewOnAStackableManagerPopsTheTopWhicheverViewItIs) {
    Start(true);
    Tap(kToB);
    RunFrames(40);
    Tap(kHideA);
    EXPECT_TRUE(Sounding("whoosh"));
    // A's hide tween needs 15 of these frames before its node goes inactive.
    RunFrames(30);
    EXPECT_FALSE(Visible("A"));
    EXPECT_TRUE(Visible("B"));
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"A"}) << "B was popped, A stays recorded";
}

TEST_F(Screens, ShowingTheViewAlreadyShownChangesNothingAndPlaysNoSound) {
    Start();
    Tap(kToA);
    EXPECT_FALSE(Sounding("pop"));
    // Start emptied the log, so a single announcement from this tap would show here.
    EXPECT_TRUE(log.heard.empty());
    EXPECT_FALSE(Manager().ViewManager()->IsTransitioning());
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"A"});
}

TEST_F(Screens, AViewWithoutTweensSwitchesAtOnceAndSilently) {
    Start();
    Tap(kToC);
    EXPECT_TRUE(Visible("C"));
    EXPECT_TRUE(Sounding("ding"));
    EXPECT_EQ(log.heard, std::vector<std::string>{"A:WillDisappear"})
        << "only the view with tweens is announced";
    EXPECT_FALSE(NodeAt("Canvas/C_badge").ActiveSelf()) << "no announcement, so the listener node stays";
    // C is listed at once although A's hide tween has only begun.
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"C"});
}

TEST_F(Screens, ShowScreenSwitchesByExactIdOnly) {
    Start();
    // An unknown id must not start a transition either: this manager is not stackable, so the next
    // call would then be refused.
    Manager().ShowScreen("b", true);
    EXPECT_FALSE(Visible("B")) << "letter case counts for view ids";
    Manager().ShowScreen(ViewNavigatorData("C", true, {}));
    EXPECT_TRUE(Visible("C"));
}

TEST_F(Screens, AViewDestroyedWithItsNodeIsNeverReachedAgain) {
    Start();
    Tap(kToB);
    // A is destroyed in the middle of its hide tween, so the running switch has to finish without
    // it.
    m_engine->Destroy(NodeAt("Canvas/A"));
    RunFrames(40);
    EXPECT_TRUE(Visible("B"));
    m_engine->Destroy(NodeAt("Canvas/B"));
    RunFrames(1);
    // This navigator's view is gone. The tap must not leave a transition running, or the tap for C
    // after it would be refused.
    Tap(kToB);
    Tap(kToC);
    EXPECT_TRUE(Visible("C")) << "the destroyed top of the shown views is passed over";
    EXPECT_EQ(ShownIds(), std::vector<std::string>{"C"});
}

TEST_F(Screens, ANodeOfAViewDestroyedBeforeTheSwitchTakesItsTweenWithIt) {
    Start();
    // The panel carries B's only show tween, so without it B switches like C, at once and
    // unannounced.
    m_engine->Destroy(NodeAt("Canvas/B/panel"));
    RunFrames(1);
    Tap(kToB);
    EXPECT_TRUE(Visible("B"));
    EXPECT_EQ(log.heard, std::vector<std::string>{"A:WillDisappear"}) << "B has no show tween left";
    RunFrames(20);
    EXPECT_FALSE(Visible("A"));
}

TEST_F(Screens, ANavigatorDestroyedBeforeTheNextSwitchIsNeverToldOfIt) {
    Start();
    // Navigators also listen for switches, to show their badge nodes, so a destroyed one has to
    // drop out of the listeners.
    m_engine->Destroy(NodeAt("Canvas/ToC"));
    RunFrames(1);
    Tap(kToB);
    RunFrames(40);
    EXPECT_TRUE(Visible("B"));
    EXPECT_TRUE(Visible("B_badge")) << "the navigators still there hear the switch";
}

TEST_F(Screens, AMissingViewComponentIsReportedAndTheRestSetUp) {
    // Points the last entry of the component list at a node without the expected component. The
    // closing bracket in the searched text ties the match to the end of a list, not to another
    // mention of the path.
    Load("screens", {{"\"Canvas/HideA\"]", "\"Canvas/B_badge\"]"}});
    EXPECT_TRUE(LogHas(Platform::LogLevel::Error, "m_viewComponents"));
    EXPECT_TRUE(Visible("A"));
    RunFrames(20);
    Tap(kToB);
    EXPECT_TRUE(Visible("B"));
}

}  // namespace
