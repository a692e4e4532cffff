#include "tests/platform/render/RenderFixture.h"

#include "platform/render/TextMeasure.h"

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

namespace {
struct FitCase {
    const char* name;
    const char* text;
    Vec2 box;
    // the fitted size, as a share of the authored one: at least, at most
    float least, most;
};
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }
class Fitting : public ::testing::TestWithParam<FitCase> {};
}  // namespace

// Labels at 60 units, laid out at one pixel a unit.
TEST_P(Fitting, ShrinksALabelOnlyAsFarAsItsBoxNeedsAndNoFurtherThanHalf) {
    const FitCase& c = GetParam();
    TextMeasure measure;
    TextFit fit;
    ASSERT_TRUE(measure.Fit(c.text, 60, c.box, 1.0f, fit));
    const float share = float(fit.pixels) / fit.pixelsPerUnit / 60.0f;
    EXPECT_GE(share, c.least);
    EXPECT_LE(share, c.most);
    if (c.least > TextMeasure::kMinFontScale) {
        if (c.box.x > 0) {
            EXPECT_LE(fit.width, c.box.x);
        }
        if (c.box.y > 0) {
            EXPECT_LE(fit.height, c.box.y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, Fitting,
    ::testing::Values(FitCase{"FitsAsAuthored", "Yummy!", {400, 100}, 1.0f, 1.0f},
                      // 769 units wide at 60: 500 holds it at 65 %
                      FitCase{"ALongWordShrinksToTheWidth", "Nutzungsbedingungen", {500, 100}, 0.62f, 0.65f},
                      // four lines at 60; three lines fit 150 units at 71 %
                      FitCase{"WrappedLinesShrinkToTheHeight", "Pick a flavour, then hold the drop!", {400, 150},
                              0.66f, 0.72f},
                      FitCase{"AnUnboundedBoxKeepsTheSize", "Nutzungsbedingungen", {0, 0}, 1.0f, 1.0f},
                      FitCase{"NeverBelowHalf", "Nutzungsbedingungen", {100, 100}, 0.5f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
using FittedLabels = Testing::RenderTest;
}

// What the renderer draws of a word too wide for its rect at its size.
TEST_F(FittedLabels, DrawInsideTheirRect) {
    Node& n = Canvas().CreateChild("label");
    n.GetRect().SetSizeDelta({400, 100});
    n.text.emplace();
    n.text->text = "Nutzungsbedingungen";
    n.text->color = {0, 1, 0, 1};
    n.text->fontSize = 60;
    Draw();
    int first = kWidth, last = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(x, y).g > 128 && At(x, y).r < 64) first = std::min(first, x), last = std::max(last, x);
    ASSERT_GE(last, 0) << "no text drawn";
    // the rect spans columns 35..235 at half a pixel a unit
    EXPECT_GE(first, 35);
    EXPECT_LE(last, 235);
    EXPECT_GT(last - first, 150) << "shrunk no further than it must";
}
