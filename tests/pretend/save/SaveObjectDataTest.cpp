/*
 * Checks a list of key and value strings in which keys and values match without regard to letter
 * case and one key may occur more than once. The first test grows and shrinks a single list, so
 * its expectations depend on the calls before them. The parameterised test reads one value as a
 * number through a key written in the other case.
 */
#include <gtest/gtest.h>

#include "pretend/save/SaveObjectData.h"

using Pavrel::Pretend::KVData;
using Pavrel::Pretend::SaveObjectData;

TEST(SaveObjectData, KeysAndValuesCompareIgnoringLetterCase) {
    SaveObjectData data("tub");
    data.AddPair(KVData("Tap_Idx0", 1));
    data.AddPair(KVData("tap_idx0", 2));
    data.InsertPair(KVData("TAP_IDX0", "7"));
    data.InsertPair(KVData("x", -12));
    ASSERT_EQ(data.Count(), 3);
    EXPECT_EQ(data.kv[0].v, "7");  // the first of the two pairs took the value
    EXPECT_EQ(data.kv[1].v, "2");
    EXPECT_EQ(data.kv[2].v, "-12");

    data.AddPairWithValue("pool_release0", "Cherry");
    // Differs from "Cherry" only in case, so nothing is added and "lime" lands at index 4.
    data.AddPairWithValue("POOL_RELEASE0", "cherry");
    data.AddPairWithValue("pool_release0", "lime");
    EXPECT_EQ(data.GetStrings("pool_release0"), (std::vector<std::string>{"Cherry", "lime"}));

    KVData* pair = nullptr;
    EXPECT_TRUE(data.TryGetPairWithValue("pool_release0", "LIME", pair));
    EXPECT_EQ(pair, &data.kv[4]);
    EXPECT_FALSE(data.RemovePairWithValue("pool_release0", "plum"));
    EXPECT_TRUE(data.RemovePairWithValue("pool_release0", "CHERRY"));
    // Only the first match goes, the pair holding "7", so the look-up below finds the second one
    // with "2".
    data.RemovePair("tap_idx0");
    EXPECT_TRUE(data.TryGetPair("Tap_Idx0", pair));
    EXPECT_EQ(pair->v, "2");

    // A failed look-up still writes its output, so no earlier result survives in it.
    std::string text = "kept";
    EXPECT_FALSE(data.TryGetString("parent", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(data.TryGetPair("parent", pair));
    EXPECT_EQ(pair, nullptr);
}

namespace {
struct IntCase {
    const char* value;  // none: the key is absent
    bool found;
    int32_t expected;
};
std::ostream& operator<<(std::ostream& os, const IntCase& c) {
    return os << (c.value ? c.value : "(absent)");
}
class TryGetInt : public ::testing::TestWithParam<IntCase> {};
}  // namespace

TEST_P(TryGetInt, ReadsOnlyWholeDecimalInt32s) {
    const IntCase& c = GetParam();
    SaveObjectData data("o");
    if (c.value) data.AddPair(KVData("n", c.value));
    // 99 is no expected result, so an output left unwritten would show. An absent key gives -1, an
    // unreadable value 0; 2147483648 is one past the largest int32.
    int32_t out = 99;
    EXPECT_EQ(data.TryGetInt("N", out), c.found);
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TryGetInt,
                         ::testing::Values(IntCase{"12", true, 12}, IntCase{"-7", true, -7},
                                           IntCase{"2147483647", true, 2147483647},
                                           IntCase{nullptr, false, -1}, IntCase{"12abc", false, 0},
                                           IntCase{"", false, 0}, IntCase{"2147483648", false, 0},
                                           IntCase{"1.5", false, 0}, IntCase{" 1", false, 0}));
