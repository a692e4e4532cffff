#include <gtest/gtest.h>

#include "platform/window/Letterbox.h"

using Platform::Letterbox;
using Platform::PixelRect;

namespace {

struct LetterboxCase {
    int width, height;
    PixelRect drawn;
};

class Letterboxing : public ::testing::TestWithParam<LetterboxCase> {};

// The game keeps a portrait layout between 4:3 and 19.5:9 (height / width 1.33 to 2.17).
TEST_P(Letterboxing, KeepsTheDrawnAreaWithinTheRatioCentred) {
    EXPECT_EQ(Letterbox(GetParam().width, GetParam().height, 1.33f, 2.17f), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Letterboxing,
    ::testing::Values(LetterboxCase{540, 960, {0, 0, 540, 960}},       // 16:9 portrait
                      LetterboxCase{1536, 2048, {0, 0, 1536, 2048}},   // 4:3 portrait
                      LetterboxCase{1080, 2340, {0, 0, 1080, 2340}},   // 19.5:9
                      LetterboxCase{1920, 1080, {554, 0, 812, 1080}},  // landscape: side bars
                      LetterboxCase{400, 1200, {0, 166, 400, 868}},    // very tall: top and bottom
                      LetterboxCase{0, 0, {0, 0, 0, 0}}));

TEST(Letterbox, ARangeOfZerosKeepsTheWholeOutput) {
    EXPECT_EQ(Letterbox(1920, 1080, 0.0f, 0.0f), (PixelRect{0, 0, 1920, 1080}));
}

}  // namespace
