/*
 * Plays small scenes whose components log what they hear, and compares that log with the expected
 * receivers, order and scopes. A test sends an event through the component of a named object and
 * then reads the shared call list, which set-up empties after the scene has loaded. The cases
 * cover scopes seen from four senders, events without ids, a destroyed parent, activation that is
 * switched and saved by events, and two objects that answer each other endlessly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pretend/save/SaveKeys.h"
#include "tests/pretend/ScenePlay.h"

using Pavrel::Pretend::BaseSenderEv;
using Pavrel::Pretend::PtdGameController;
using PretendTesting::Calls;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class EventsDelivery : public PretendTesting::ScenePlay {
protected:
    // The call list is cleared last, so that whatever was logged while the scene loaded does not
    // count as part of a test.
    void SetUp() override {
        ScenePlay::SetUp();
        Load("events");
        Calls().clear();
    }
    std::string SavedActive() const {
        std::string value;
        // The key is the IsActive key with a number appended, 0 for the lamp's component.
        Obj("lamp").ObjectData()->TryGetString(std::string(Pavrel::Pretend::SaveKeys::IsActive) + "0", value);
        return value;
    }
};

// P holds S and R; S holds K (inside a plain node); Q holds Qk; G stands alone.
struct ScopeCase {
    const char* sender;
    std::vector<std::string> received;
};
// Found by the test library through argument lookup, so a failing case is reported by its sender.
void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.sender; }
class EventScopes : public EventsDelivery, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(EventScopes, EveryObjectHearsTheEventOnceInRegistrationOrderWithItsScope) {
    // The relation is not symmetric. When S sends, K hears the event as Global, but when K sends,
    // S hears it as Sibling.
    Comp(GetParam().sender).Send(BaseSenderEv("who", "x"));
    EXPECT_THAT(Calls(), ElementsAreArray(GetParam().received));
}
// The seven receivers stand in the same order in the four lists, whoever sends; the scopes alone
// differ.
INSTANTIATE_TEST_SUITE_P(
    Senders, EventScopes,
    ::testing::Values(
        ScopeCase{"S",
                  {"P.got:x@Sibling", "S.got:x@Internal", "K.got:x@Global", "R.got:x@Sibling", "G.got:x@Global",
                   "Q.got:x@Global", "Qk.got:x@Global"}},
        ScopeCase{"K",
                  {"P.got:x@Global", "S.got:x@Sibling", "K.got:x@Internal", "R.got:x@Global", "G.got:x@Global",
                   "Q.got:x@Global", "Qk.got:x@Global"}},
        ScopeCase{"Q",
                  {"P.got:x@Global", "S.got:x@Global", "K.got:x@Global", "R.got:x@Global", "G.got:x@Global",
                   "Q.got:x@Internal", "Qk.got:x@Sibling"}},
        ScopeCase{"G",
                  {"P.got:x@Global", "S.got:x@Global", "K.got:x@Global", "R.got:x@Global", "G.got:x@Internal",
                   "Q.got:x@Global", "Qk.got:x@Global"}}),
    [](const auto& info) { return std::string(info.param.sender); });

TEST_F(EventsDelivery, AnEventWithoutIdsReachesNobodyButOneIdIsEnough) {
    Comp("G").Send(BaseSenderEv());
    EXPECT_THAT(Calls(), IsEmpty());
    // The two-argument form takes the sender id first, so this event has a sender and no event id.
    // It still reaches the seven objects of the scene.
    Comp("G").Send(BaseSenderEv("g", ""));
    EXPECT_EQ(Calls().size(), 7u);
}

TEST_F(EventsDelivery, ADestroyedParentCountsAsNone) {
    // Qk's node leaves Q's subtree, keeping Q as its object parent; then Q goes.
    Obj("Qk").GetNode().SetParent(&NodeAt("Canvas/Main"), true);
    // A frame is run after the request so that the destruction is complete before the lookup by id
    // and the next event.
    m_engine->Destroy(Obj("Q").GetNode());
    RunFrames(1);
    ASSERT_EQ(Game().GetObjectById("Q"), nullptr);
    Calls().clear();
    // With its parent gone Qk has no siblings. P and G, which have no parent either, hear it as
    // Global, and Q is missing from the list.
    Comp("Qk").Send(BaseSenderEv("qk", "y"));
    EXPECT_THAT(Calls(), ElementsAreArray({"P.got:y@Global", "S.got:y@Global", "K.got:y@Global", "R.got:y@Global",
                                           "G.got:y@Global", "Qk.got:y@Internal"}));
}

TEST_F(EventsDelivery, TheFirstActivationRecordRulesAndSwitchingOnReactsAtOnce) {
    auto& lamp = Comp("lamp");
    ASSERT_FALSE(lamp.IsActive());
    // Of the three pings just the middle one is heard: the first comes before the switch-on and
    // the last after the switch-off. The "on" event is heard by the component it has just
    // activated.
    lamp.Send(BaseSenderEv("ping"));
    lamp.Send(BaseSenderEv("on"));
    EXPECT_TRUE(lamp.IsActive());
    EXPECT_EQ(SavedActive(), "1");
    lamp.Send(BaseSenderEv("ping"));
    lamp.Send(BaseSenderEv("off"));
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_EQ(SavedActive(), "0");
    lamp.Send(BaseSenderEv("ping"));
    // the switch-off is not offered to the component's own receivers
    EXPECT_THAT(CallsStarting("lamp."), ElementsAreArray({"lamp.heard:on", "lamp.heard:ping"}));
    // Two switches were saved, yet the record holds one pair, so the second value replaced the
    // first.
    EXPECT_EQ(Obj("lamp").ObjectData()->Count(), 1);
    // back to the authored state before a respawn
    lamp.SetIsActive(true);
    // The lamp was authored inactive, so switching it on first gives Reinit something to undo.
    lamp.Reinit();
    EXPECT_FALSE(lamp.IsActive());
}

// A and B answer each other's events for ever.
class EventsLoop : public PretendTesting::ScenePlay {
protected:
    void SetUp() override {
        ScenePlay::SetUp();
        Load("events_loop");
        Calls().clear();
    }
};

TEST_F(EventsLoop, AChainOfAnswersIsCutWithOneErrorAndTheSceneGoesOn) {
    // Deliveries alternate: the 1st is pong from b, the 2nd ping from a, the 3rd pong again. The
    // refused 65th is odd, which is why the error names pong and b.
    Comp("B").Send(BaseSenderEv("b", "pong"));
    EXPECT_EQ(CountLines(Platform::LogLevel::Error, "event chain"), 1u);
    EXPECT_TRUE(HasExactLine(Platform::LogLevel::Error,
                             "ptd event chain deeper than 64 deliveries is stopped at Event ID = pong, Sender ID = b"));
    // each of the 64 nested deliveries was answered; the 65th was refused
    EXPECT_EQ(CallsStarting("A.heard").size() + CallsStarting("B.heard").size(),
              size_t(PtdGameController::kMaxDeliveryDepth));

    Calls().clear();
    // Frames run and a plain event still arrives, so the cut left the scene working and the depth
    // count back at its start.
    RunFrames(2);
    Comp("A").Send(BaseSenderEv("bell"));
    EXPECT_THAT(Calls(), ElementsAreArray({"C.heard:bell"}));
    // a new chain is cut on its own
    Comp("A").Send(BaseSenderEv("a", "ping"));
    // The log is not cleared between the chains, so the count of 2 is the first error plus one for
    // the new chain.
    EXPECT_EQ(CountLines(Platform::LogLevel::Error, "event chain"), 2u);
}

}  // namespace
