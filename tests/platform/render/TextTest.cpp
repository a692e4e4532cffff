#include "tests/platform/render/RenderFixture.h"

using namespace Platform;

namespace {
struct TextCase {
    const char* name;
    TextAlign align;
    // columns the text must stay within (from the left of the screen)
    int from, to;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class Labels : public Testing::RenderTest, public ::testing::WithParamInterface<TextCase> {
protected:
    // Columns holding green text pixels, first and last; -1 when none.
    std::pair<int, int> GreenColumns(int rowFrom, int rowTo) const {
        int first = -1, last = -1;
        for (int x = 0; x < kWidth; ++x)
            for (int y = rowFrom; y < rowTo; ++y)
                if (At(x, y).g > 128 && At(x, y).r < 64) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
};
}  // namespace

TEST_P(Labels, SitInTheirRectByAlignment) {
    Node& n = Canvas().CreateChild("label");
    n.GetRect().SetSizeDelta({500, 100});
    n.text.emplace();
    n.text->text = "Hi";
    n.text->color = {0, 1, 0, 1};
    n.text->fontSize = 60;
    n.text->align = GetParam().align;
    Draw();
    const auto [first, last] = GreenColumns(0, kHeight);
    ASSERT_GE(first, 0) << "no text drawn";
    EXPECT_GE(first, GetParam().from);
    EXPECT_LE(last, GetParam().to);
    // vertically centred in the rect (rows 215..265)
    EXPECT_EQ(GreenColumns(0, 215).first, -1);
    EXPECT_EQ(GreenColumns(265, kHeight).first, -1);
}

// The rect spans columns 10..260; "Hi" at 30 pixels is about 40 wide.
INSTANTIATE_TEST_SUITE_P(Render, Labels,
                         ::testing::Values(TextCase{"Left", TextAlign::Left, 10, 70},
                                           TextCase{"Center", TextAlign::Center, 105, 165},
                                           TextCase{"Right", TextAlign::Right, 200, 260}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
using LongLabels = Testing::RenderTest;
}

TEST_F(LongLabels, WrapAtTheRectWidth) {
    Node& n = Canvas().CreateChild("label");
    n.GetRect().SetSizeDelta({300, 400});
    n.text.emplace();
    n.text->text = "one two three four five six";
    n.text->color = {0, 1, 0, 1};
    n.text->fontSize = 50;
    Draw();
    int rows = 0, firstX = kWidth, lastX = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(x, y).g > 128) {
                ++rows;
                firstX = std::min(firstX, x);
                lastX = std::max(lastX, x);
                break;
            }
    for (int y = 0; y < kHeight; ++y)
        for (int x = firstX; x < kWidth; ++x)
            if (At(x, y).g > 128) lastX = std::max(lastX, x);
    EXPECT_GE(firstX, 135 - 75);
    EXPECT_LE(lastX, 135 + 75);
    EXPECT_GT(rows, 40) << "several lines";
}
