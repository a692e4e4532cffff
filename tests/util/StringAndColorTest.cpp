/*
 * Checks the text, colour, vector and float helpers at the values where their behaviour changes.
 * The ellipsis cases are a table, and each row runs as a test of its own. The test for bad colours
 * also reads the log, which outlives a single test, so it clears the log before it starts.
 */
#include <gtest/gtest.h>

#include "platform/support/Log.h"
#include "util/ColorExt.h"
#include "util/FloatExt.h"
#include "util/StringHelpers.h"
#include "util/Vector2Ext.h"

using namespace Pavrel;

TEST(StringExt, EqualsIgnoreCaseNeedsTheSameLength) {
    EXPECT_TRUE(StringExt::EqualsIgnoreCase("tw_Show", "TW_show"));
    EXPECT_FALSE(StringExt::EqualsIgnoreCase("tw_show", "tw_show "));
    EXPECT_FALSE(StringExt::EqualsIgnoreCase("tw_show", "tw_sho"));
    EXPECT_TRUE(StringExt::EqualsIgnoreCase("", ""));
}

TEST(StringExt, EmptyAndEndings) {
    const std::string* none = nullptr;
    const std::string text = "icon.png";
    // The null pointer goes through the pointer form and the next line through the view form; both
    // count as empty.
    EXPECT_TRUE(StringExt::IsEmpty(none));
    EXPECT_TRUE(StringExt::IsEmpty(std::string_view()));
    EXPECT_FALSE(StringExt::IsEmpty(&text));
    EXPECT_TRUE(StringExt::EndsWithMulti(text, {".jpg", ".png"}));
    EXPECT_FALSE(StringExt::EndsWithMulti(text, {".jpg"}));
}

namespace {
struct EllipsisCase {
    const char* in;
    int max;
    const char* out;
};
class Ellipsis : public ::testing::TestWithParam<EllipsisCase> {};
}  // namespace

TEST_P(Ellipsis, CutsAtMaxLengthCharacters) {
    EXPECT_EQ(StringExt::Ellipsis(GetParam().in, GetParam().max), GetParam().out);
}

// Text exactly as long as the limit gets the dots too: "abc" at 3 becomes "abc...", while "ab"
// comes back unchanged. The limit counts letters, not bytes, so the last row keeps four bytes for
// a limit of 2.
INSTANTIATE_TEST_SUITE_P(
    Values, Ellipsis,
    ::testing::Values(EllipsisCase{"abcdef", 3, "abc..."}, EllipsisCase{"abc", 3, "abc..."},
                      EllipsisCase{"ab", 3, "ab"}, EllipsisCase{"", 3, ""},
                      // two-byte letters are never split
                      EllipsisCase{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9..."}));

TEST(ColorExt, HexRoundTrips) {
    EXPECT_EQ(ColorExt::ColorToHex({255, 0, 128, 255}), "FF0080FF");
    // The pairs are red, green, blue and alpha, so the final 40 is 64 of 255. When that pair is
    // left out, as below, alpha is 1.
    const Platform::Color withAlpha = ColorExt::HexToColor("#FF008040");
    EXPECT_FLOAT_EQ(withAlpha.r, 1.0f);
    EXPECT_FLOAT_EQ(withAlpha.b, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(withAlpha.a, 64.0f / 255.0f);
    const Platform::Color noAlpha = ColorExt::HexToColor("0x00FF00");
    EXPECT_FLOAT_EQ(noAlpha.g, 1.0f);
    EXPECT_FLOAT_EQ(noAlpha.a, 1.0f);
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#FF0080", 0.5f), "FF008080");  // 127.5 rounds to even 128
}

TEST(ColorExt, BadHexIsAnErrorLine) {
    Platform::Log::Clear();
    // Bad text gives the default colour, never a partly read one, whether the length or a digit is
    // wrong.
    EXPECT_EQ(ColorExt::HexToColor("#12"), Platform::Color{});
    EXPECT_EQ(ColorExt::HexToColor("zz0000"), Platform::Color{});
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Error, "\"zz0000\" is not a hexadecimal colour"));
}

TEST(VectorAndFloatExt, ConvertAndCompare) {
    // 1 + 1e-7 is stored as the next float above 1, so this passes only with a tolerance, which
    // the 0.001 below exceeds.
    EXPECT_TRUE(Vector2Ext::IsEqual({1.0f, 2.0f}, {1.0f + 1e-7f, 2.0f}));
    EXPECT_FALSE(Vector2Ext::IsEqual({1.0f, 2.0f}, {1.0f, 2.001f}));
    EXPECT_EQ(Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 10}), (Platform::Vec2{0, 10}));
    const float values[] = {0.1f, 0.2f, 0.3f, 0.4f};
    // Only the first two values are used; the rest of the array is ignored.
    EXPECT_EQ(FloatExt::ToVector2(values), (Platform::Vec2{0.1f, 0.2f}));
    EXPECT_EQ(FloatExt::ToColor(values), (Platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
}
