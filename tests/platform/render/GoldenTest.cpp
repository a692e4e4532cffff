// The frames of fixture scenes beside approved pictures in tests/data/platform/render/golden.
// PAVREL_UPDATE_GOLDEN=1 writes the pictures anew (look at them before committing).
#include "tests/common/GoldenImage.h"
#include "tests/platform/render/RenderFixture.h"

namespace {
struct GoldenCase {
    const char* name;
    // scene file: a test fixture, or a scene of the game itself
    std::filesystem::path scene;
};
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class Golden : public Testing::RenderTest, public ::testing::WithParamInterface<GoldenCase> {};
}  // namespace

TEST_P(Golden, FrameMatchesTheApprovedPicture) {
    const std::string name = GetParam().name;
    ASSERT_TRUE(m_engine->LoadSceneFileNow(GetParam().scene));
    Draw();
    const std::vector<uint8_t> frame = FrameRgba();
    const auto golden = TestData("platform/render/golden/" + name + ".png");
    if (Testing::UpdateGolden(golden, frame, kWidth, kHeight)) GTEST_SKIP() << "wrote " << golden;
    EXPECT_TRUE(Testing::MatchesGolden(frame, kWidth, kHeight, golden, name));
}

INSTANTIATE_TEST_SUITE_P(Render, Golden,
                         ::testing::Values(GoldenCase{"features", std::filesystem::path(PAVREL_TEST_DATA) /
                                                                      "platform/render/scenes/features.json"},
                                           GoldenCase{"menu", std::filesystem::path(PAVREL_CONTENT_DIR) /
                                                                  "scenes/menu.json"}),
                         [](const auto& info) { return std::string(info.param.name); });
