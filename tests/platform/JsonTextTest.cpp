/*
 * Converts structs declared with PLATFORM_FIELDS to JSON text and back. ToJsonText writes the
 * fields, and FromJsonText fills an existing struct or returns false with a reason. Record mixes
 * scalars, a string, a list, a pointer and a nested struct to cover each kind of field.
 */
#include <gtest/gtest.h>

#include "platform/Fields.h"

using namespace Platform;

namespace {
struct Pair {
    std::string k;
    std::string v;
    PLATFORM_FIELDS(Pair, k, v)
};
struct Record {
    bool flag = false;
    float volume = 0;
    int32_t count = 0;
    std::string id;
    std::vector<Pair> kv;
    std::shared_ptr<Pair> shared;
    Vec2 at;
    PLATFORM_FIELDS(Record, flag, volume, count, id, kv, shared, at)
};
}  // namespace

TEST(JsonText, WritesCompactInDeclarationOrderAndReadsBack) {
    Record r;
    r.flag = true;
    r.volume = 0.1f;
    r.count = -3;
    r.id = "q\"\\\n\x01é";
    // Equal keys must both survive, as kv is a list of pairs and not a map.
    r.kv = {{"a", "1"}, {"a", "2"}};
    r.at = {1.5f, -2};
    const std::string text = ToJsonText(r);
    EXPECT_EQ(text,
              "{\"flag\":true,\"volume\":0.1,\"count\":-3,\"id\":\"q\\\"\\\\\\n\\u0001é\","
              "\"kv\":[{\"k\":\"a\",\"v\":\"1\"},{\"k\":\"a\",\"v\":\"2\"}],\"shared\":null,"
              "\"at\":{\"x\":1.5,\"y\":-2}}");
    Record back;
    ASSERT_TRUE(FromJsonText(text, back));
    EXPECT_EQ(ToJsonText(back), text);
    EXPECT_EQ(back.volume, 0.1f);
}

TEST(JsonText, UnknownKeysAreIgnoredAndMissingOnesKeepTheirValues) {
    Record r;
    // A value other than the default shows that a missing key leaves the field alone and does not
    // reset it to 0.
    r.count = 9;
    ASSERT_TRUE(FromJsonText(R"({"zzz":{"deep":[1,[2,{"x":null}]]},"id":"x","shared":{"k":"s"}})", r));
    EXPECT_EQ(r.id, "x");
    EXPECT_EQ(r.count, 9);
    ASSERT_TRUE(r.shared);
    EXPECT_EQ(r.shared->k, "s");
}

TEST(JsonText, RejectsMalformedAndMistypedText) {
    // Some of these are valid JSON that does not fit Record: 1e20, for example, is beyond an
    // int32_t.
    const char* bad[] = {
        "",
        "garbage",
        "{\"count\":\"3\"}",
        "{\"count\":1e20}",
        "{\"flag\":1}",
        "{\"kv\":[{\"k\":1}]}",
        "{\"id\":\"unterminated}",
        "{\"id\":\"bad \\x escape\"}",
        "{\"count\":3} trailing",
        "{\"count\":3,}",
        "[1,2]",
        "{\"kv\":[]",
    };
    for (const char* text : bad) {
        Record r;
        std::string error;
        EXPECT_FALSE(FromJsonText(text, r, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonText, DeepNestingFailsInsteadOfOverflowing) {
    // The brackets sit under an unknown key, so skipped values must obey the depth limit too.
    std::string text = "{\"zzz\":";
    for (int i = 0; i < 100000; ++i) text += "[";
    Record r;
    std::string error;
    EXPECT_FALSE(FromJsonText(text, r, &error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos);
}

TEST(JsonText, DecodesUnicodeEscapes) {
    Pair p;
    ASSERT_TRUE(FromJsonText(R"({"k":"\u00e9\ud83d\ude00\/"})", p));
    EXPECT_EQ(p.k, "é😀/");
}
