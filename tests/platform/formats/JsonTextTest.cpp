/*
 * Checks the JSON reader and writer that work from a type's listed fields. Small records go to
 * text and back, or are filled from handwritten text, and the tests look at the fields, the error
 * and the notes. Two kinds of trouble are kept apart: malformed or mistyped text fails the whole
 * read with an error, while a number too large for its field leaves a note and reading goes on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Fields.h"

using namespace Platform;

namespace {
struct Pair {
    std::string k;
    std::string v;
    PLATFORM_FIELDS(Pair, k, v)
};
// One field for each kind of value under test: plain numbers and text, a list of objects, an
// object that may be null, and a nested vector. The order in PLATFORM_FIELDS is the order of the
// keys in the text.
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
    // A quote, a backslash, a line break and a control character need escapes; the accented letter
    // is written as it is.
    r.id = "q\"\\\n\x01é";
    // The same `k` twice must survive, as these are list entries and not keys of an object.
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
    // 0.1 is short in the text, yet it must give back exactly the same float.
    EXPECT_EQ(back.volume, 0.1f);
}

TEST(JsonText, UnknownKeysAreIgnoredAndMissingOnesKeepTheirValues) {
    Record r;
    r.count = 9;
    // The unknown value nests lists and an object, so the reader has to skip it whole to find "id"
    // after it. The null pointer gets an object once its key holds one.
    ASSERT_TRUE(FromJsonText(R"({"zzz":{"deep":[1,[2,{"x":null}]]},"id":"x","shared":{"k":"s"}})", r));
    EXPECT_EQ(r.id, "x");
    EXPECT_EQ(r.count, 9);
    ASSERT_TRUE(r.shared);
    EXPECT_EQ(r.shared->k, "s");
}

TEST(JsonText, RejectsMalformedAndMistypedText) {
    // Some entries break the grammar, others hold a value of the wrong type, such as a quoted
    // number for `count` or a list at the top. Both kinds fail the read.
    const char* bad[] = {
        "",
        "garbage",
        "{\"count\":\"3\"}",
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
    std::string text = "{\"zzz\":";
    // The brackets sit under an unknown key, so the depth limit must hold for skipped values too.
    // The list is never closed either, which is why the test checks for the nesting message and
    // not just for failure.
    for (int i = 0; i < 100000; ++i) text += "[";
    Record r;
    std::string error;
    EXPECT_FALSE(FromJsonText(text, r, &error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos);
}

TEST(JsonText, DecodesUnicodeEscapes) {
    Pair p;
    // The raw string leaves the escapes for the parser. The pair d83d, de00 joins into one
    // character: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    ASSERT_TRUE(FromJsonText(R"({"k":"\u00e9\ud83d\ude00\/"})", p));
    EXPECT_EQ(p.k, "é😀/");
}

// Numbers exactly as RFC 8259 writes them; the forms a lenient parser also takes
// are refused.
class JsonNumbers : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(JsonNumbers, AreReadExactlyAsJsonDefinesThem) {
    const auto [number, valid] = GetParam();
    Record r;
    std::string error;
    EXPECT_EQ(FromJsonText(std::string("{\"volume\":") + number + "}", r, &error), valid) << number << " " << error;
}

// 1e-400 is too small for a float but correctly written, so it is accepted. Numbers that are too
// large are covered by the next suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonNumbers,
    ::testing::Values(std::pair{"0", true}, std::pair{"-0", true}, std::pair{"0.5", true}, std::pair{"-12.25e-1", true},
                      std::pair{"1E+2", true}, std::pair{"3.4028235e+38", true}, std::pair{"1e-400", true},
                      std::pair{"NaN", false}, std::pair{"-NaN", false}, std::pair{"Infinity", false},
                      std::pair{"-Infinity", false}, std::pair{"inf", false}, std::pair{"-01", false},
                      std::pair{"01", false}, std::pair{"2.", false}, std::pair{"2.e3", false}, std::pair{".5", false},
                      std::pair{"-.5", false}, std::pair{"+1", false}, std::pair{"0x10", false}, std::pair{"1e", false},
                      std::pair{"1e+", false}, std::pair{"--1", false}, std::pair{"-", false}, std::pair{"1.5.2", false}));

// A number a field cannot hold is noted and the field keeps its value; the rest
// of the record is read.
class JsonOutOfRange : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonOutOfRange, KeepsTheDefaultAndNamesTheKey) {
    Record r;
    r.volume = 0.75f;
    r.count = 4;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(FromJsonText(GetParam(), r, &error, &notes)) << error;
    EXPECT_EQ(r.volume, 0.75f);
    EXPECT_EQ(r.count, 4);
    // "id" comes after the bad number in each text, so this shows that reading went on.
    EXPECT_EQ(r.id, "kept");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("number out of range"), std::string::npos) << notes[0];
    EXPECT_TRUE(notes[0].starts_with("volume:") || notes[0].starts_with("count:")) << notes[0];
}

// The values lie just outside or far outside their fields: a float ends near 3.4e38, 1e400 is too
// large even for a double, and 2147483648 and -2147483649 are one step beyond int32_t.
INSTANTIATE_TEST_SUITE_P(Cases, JsonOutOfRange,
                         ::testing::Values(R"({"volume":1e39,"id":"kept"})", R"({"volume":-1e39,"id":"kept"})",
                                           R"({"volume":1e400,"id":"kept"})", R"({"count":1e20,"id":"kept"})",
                                           R"({"count":2147483648,"id":"kept"})",
                                           R"({"count":-2147483649,"id":"kept"})"));

TEST(JsonText, NeverWritesANumberThatDoesNotReadBack) {
    // JSON has no form for NaN or infinity, so what is written for them must still read as a
    // finite value without a note. The largest float is here because rounding its text upwards
    // would put it out of range.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()}) {
        Record r;
        r.volume = v;
        r.at = {v, v};
        const std::string text = ToJsonText(r);
        Record back;
        std::vector<std::string> notes;
        ASSERT_TRUE(FromJsonText(text, back, nullptr, &notes)) << text;
        EXPECT_TRUE(notes.empty()) << text;
        EXPECT_TRUE(std::isfinite(back.volume)) << text;
    }
}

// Read strings are UTF-8 whatever the file holds; written ones too.
class JsonUtf8 : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(JsonUtf8, ReadsAsValidUtf8) {
    const auto [text, expected] = GetParam();
    Pair p;
    ASSERT_TRUE(FromJsonText(std::string("{\"k\":\"") + text + "\"}", p)) << text;
    EXPECT_EQ(p.k, expected);
    Pair q;
    // Here the same characters are the string's content, so a backslash is plain data to be
    // escaped. The loop checks that the result is valid UTF-8, not its exact value.
    q.k = std::string("x") + text;
    Pair back;
    ASSERT_TRUE(FromJsonText(ToJsonText(q), back));
    for (size_t i = 0; i < back.k.size();) {
        const size_t n = Utf8SequenceLength(std::string_view(back.k).substr(i));
        ASSERT_GT(n, 0u) << "invalid byte written at " << i;
        i += n;
    }
}

// EF BF BD is U+FFFD, the replacement character. A lone surrogate escape gives one, and broken raw
// bytes give one per byte: ED A0 80 gives three. Literals such as "\xFF" "b" are split because b
// is a hex digit and would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonUtf8,
    ::testing::Values(std::pair{"\\ud800", "\xEF\xBF\xBD"}, std::pair{"\\udc00x", "\xEF\xBF\xBDx"},
                      std::pair{"\\ud800\\u0041", "\xEF\xBF\xBD" "A"},
                      std::pair{"a\xFF" "b", "a\xEF\xBF\xBD" "b"}, std::pair{"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      std::pair{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      std::pair{"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"}, std::pair{"\xC3\xA9", "\xC3\xA9"},
                      std::pair{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}));

TEST(JsonText, ANoteNamesTheKeysThatLeadToTheValue) {
    struct Outer {
        std::vector<Record> records;
        PLATFORM_FIELDS(Outer, records)
    };
    Outer o;
    std::vector<std::string> notes;
    ASSERT_TRUE(FromJsonText(R"({"records":[{"id":"a"},{"at":{"x":1,"y":-1e39},"count":5}]})", o, nullptr, &notes));
    ASSERT_EQ(notes.size(), 1u);
    // The path holds field names joined by dots and no list index, so it does not tell which
    // record was meant.
    EXPECT_EQ(notes[0], "records.at.y: number out of range");
    ASSERT_EQ(o.records.size(), 2u);
    EXPECT_EQ(o.records[1].at.x, 1.0f);
    // `count` follows the bad number, and `x` precedes it in the same object; both are kept.
    EXPECT_EQ(o.records[1].count, 5);
}
