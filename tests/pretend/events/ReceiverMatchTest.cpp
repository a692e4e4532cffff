/*
 * Runs BaseReceiverEv::Matches over a table of patterns, senders and scopes, and checks when a
 * sender record may be sent. Pattern builds the receiver side, Case joins it with a sender, a
 * scope and the expected answer, and one parameterized test evaluates the rows. Many rows differ
 * from a neighbour in a single condition, which shows that this condition decides the result. The
 * records are built in code, so no engine or scene is needed.
 */
#include <gtest/gtest.h>

#include "pretend/events/BaseReceiverEv.h"

using namespace Pavrel::Pretend;
using Pavrel::ComparisonType;

namespace {
constexpr auto Internal = EventScope::Internal;
constexpr auto Global = EventScope::Global;
constexpr auto Sibling = EventScope::Sibling;
constexpr auto Match = ComparisonType::Match;
constexpr auto StartsWith = ComparisonType::StartsWith;

struct ReceiverCase {
    // States the rule the row shows; it is also the text printed when the row fails.
    const char* what;
    BaseReceiverEv pattern;
    BaseSenderEv sender;
    EventScope scope;
    // When set, Matches leaves out the scope and the sender id and compares the event id alone.
    bool ignoreScope;
    bool expected;
};
std::ostream& operator<<(std::ostream& os, const ReceiverCase& c) { return os << c.what; }

// The default sender pattern is empty under Match. An Internal receiver ignores it, but for a
// Global one it is a real condition: it fits an empty sender id and refuses "spoon".
BaseReceiverEv Pattern(EventScope type, const char* eventId, ComparisonType byEvent,
                       const char* senderId = "", ComparisonType bySender = Match) {
    BaseReceiverEv r;
    r.m_type = type;
    r.m_eventId = eventId;
    r.m_compareEvType = byEvent;
    r.m_senderId = senderId;
    r.m_compareSenderType = bySender;
    return r;
}

constexpr bool kIgnoreScope = true;
// The expected result comes before ignoreScope here, the reverse of the struct, so that the flag
// can be left out. The return line restores the field order; both are bool, so a swap would
// compile without a word.
ReceiverCase Case(const char* what, BaseReceiverEv pattern, BaseSenderEv sender, EventScope scope,
                  bool expected, bool ignoreScope = false) {
    return {what, std::move(pattern), std::move(sender), scope, ignoreScope, expected};
}

class ReceiverMatches : public ::testing::TestWithParam<ReceiverCase> {};
}  // namespace

TEST_P(ReceiverMatches, HearsOnlyItsScopeAndFittingIds) {
    const ReceiverCase& c = GetParam();
    EXPECT_EQ(c.pattern.Matches(c.sender, c.scope, c.ignoreScope), c.expected);
}

// Senders are written as {sender id, event id}. Match disregards letter case, so {"CAKE", "Tap"}
// fits the patterns cake and tap, whereas StartsWith keeps it and refuses "Tub_2" for "tub_".
// NotEqual disregards case as Match does: "a" and "A" count as equal, so the row expects false.
// The stem "count_" accepts "count_12" under StartsWith and refuses it under Match. EventScope(9)
// is none of the named scopes and yields false although the event id fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiverMatches,
    ::testing::Values(Case("internal ignores the sender id", Pattern(Internal, "tap", Match, "cake"),
                           {"spoon", "tap"}, Internal, true),
                      Case("internal does not hear a global event", Pattern(Internal, "tap", Match),
                           {"", "tap"}, Global, false),
                      Case("sibling hears a sibling with a fitting sender",
                           Pattern(Sibling, "tap", Match, "cake"), {"CAKE", "Tap"}, Sibling, true),
                      Case("sibling does not hear the same event as global",
                           Pattern(Sibling, "tap", Match, "cake"), {"cake", "tap"}, Global, false),
                      Case("global with an empty sender pattern hears an empty sender",
                           Pattern(Global, "tap", Match, ""), {"", "tap"}, Global, true),
                      Case("global with an empty sender pattern ignores named senders",
                           Pattern(Global, "tap", Match, ""), {"spoon", "tap"}, Global, false),
                      Case("the sender id has its own comparison",
                           Pattern(Global, "tap", Match, "tub_", StartsWith), {"tub_2", "tap"}, Global, true),
                      Case("the sender comparison keeps letter case",
                           Pattern(Global, "tap", Match, "tub_", StartsWith), {"Tub_2", "tap"}, Global,
                           false),
                      Case("a wrong event id fails in scope", Pattern(Global, "tap", Match, "x"),
                           {"x", "drag"}, Global, false),
                      Case("ignoring the scope skips scope and sender",
                           Pattern(Sibling, "tap", Match, "nobody"), {"spoon", "TAP"}, Global, true,
                           kIgnoreScope),
                      Case("ignoring the scope still compares the event id", Pattern(Sibling, "tap", Match),
                           {"", "drag"}, Sibling, false, kIgnoreScope),
                      Case("a counter stem under StartsWith hears every count",
                           Pattern(Internal, "count_", StartsWith), {"", "count_12"}, Internal, true),
                      Case("a counter stem under Match hears no count", Pattern(Internal, "count_", Match),
                           {"", "count_12"}, Internal, false),
                      Case("an empty Contain pattern hears the empty id",
                           Pattern(Internal, "", ComparisonType::Contain), {"me", ""}, Internal, true),
                      Case("NotEqual fails on a case-only difference",
                           Pattern(Internal, "a", ComparisonType::NotEqual), {"", "A"}, Internal, false),
                      Case("an unknown scope hears nothing", Pattern(EventScope(9), "tap", Match),
                           {"", "tap"}, Internal, false)));

TEST(SenderEv, IsSendableUnlessBothIdsAreEmpty) {
    // A default record has both ids empty, the one combination that is refused.
    EXPECT_FALSE(BaseSenderEv().IsSendable());
    EXPECT_TRUE(BaseSenderEv("tap").IsSendable());
    // The one-argument form sets the event id and leaves the sender id empty.
    EXPECT_EQ(BaseSenderEv("tap").m_senderId, "");
    // A sender id without an event id is enough to send.
    EXPECT_TRUE(BaseSenderEv("cake", "").IsSendable());
    EXPECT_EQ(BaseSenderEv("cake", "tap").ToString(), "Event ID = tap, Sender ID = cake");
}
