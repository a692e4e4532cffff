/*
 * Checks how SelectArrayEv moves its index when an event matches one of its steps, and what it
 * selects at the ends of the id list and without ids.
 */
#include <gtest/gtest.h>

#include "pretend/events/SelectArrayEv.h"

using namespace Pavrel::Pretend;

namespace {
// Both steps wait for the same event id, so their order in the list decides which delta is
// applied.
SelectArrayEv ThreeIds(int32_t delta) {
    SelectArrayEv select;
    SelectableEv step;
    step.m_eventId = "step";
    step.m_delta = delta;
    SelectableEv other;
    other.m_eventId = "step";
    other.m_delta = 100;  // never reached: the first match acts
    select.m_selectEvs = {step, other};
    select.m_ids = {"red", "green", "blue"};
    return select;
}
}  // namespace

TEST(SelectArrayEv, StepsByTheFirstMatchAndClampsToTheIds) {
    SelectArrayEv up = ThreeIds(5);
    // 2 + 5 gives 7, which is clamped to the last index 2. Matches still returns true although the
    // index did not move.
    up.m_idx = 2;
    EXPECT_TRUE(up.Matches(BaseSenderEv("step"), EventScope::Internal, false));
    EXPECT_EQ(up.m_idx, 2);
    EXPECT_EQ(up.GetSelected(), "blue");

    SelectArrayEv down = ThreeIds(-9);
    // 2 - 9 gives -7, clamped to 0. The later "jump" fits no step, so it returns false and leaves
    // "red" selected.
    down.m_idx = 2;
    EXPECT_TRUE(down.Matches(BaseSenderEv("step"), EventScope::Internal, false));
    EXPECT_EQ(down.m_idx, 0);
    EXPECT_FALSE(down.Matches(BaseSenderEv("jump"), EventScope::Internal, false));
    EXPECT_EQ(down.GetSelected(), "red");
}

TEST(SelectArrayEv, WithoutIdsSelectsNothing) {
    SelectArrayEv select = ThreeIds(1);
    // With no ids the step still matches, but the index stays at 0 and the selection is an empty
    // string instead of a read past the list.
    select.m_ids.clear();
    EXPECT_TRUE(select.Matches(BaseSenderEv("step"), EventScope::Internal, false));
    EXPECT_EQ(select.m_idx, 0);
    EXPECT_EQ(select.GetSelected(), "");
}
