// The frames of fixture scenes beside approved pictures in tests/data/render/golden.
// PAVREL_UPDATE_GOLDEN=1 writes the pictures anew (look at them before committing).
#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "platform/Png.h"
#include "tests/render/RenderFixture.h"

namespace {
// largest difference per channel that still matches: drivers round a little differently
constexpr int kTolerance = 4;
// how much a difference is brightened in the diff picture
constexpr int kDiffGain = 8;

// One scene to draw. The name picks the approved picture, names the output files and ends the
// test's name, so it must be unique and hold just letters, digits and underscores.
struct GoldenCase {
    const char* name;
    // scene file: a test fixture, or a scene of the game itself
    std::filesystem::path scene;
};
// GoogleTest finds this by argument lookup and prints the name in messages instead of the struct's
// raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class Golden : public Testing::RenderTest, public ::testing::WithParamInterface<GoldenCase> {
protected:
    // Expects w * h * 4 bytes. The stream is a temporary, so the file is flushed and closed by the
    // time this returns.
    static void Write(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int w, int h) {
        std::filesystem::create_directories(file.parent_path());
        const auto png =
            Platform::EncodePng(rgba.data(), w, h, Platform::PngPixels::Rgba, Platform::kPngSmallLevel);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
};
}  // namespace

// Draws the scene once, then either saves the frame as the new approved picture or compares it
// with the stored one.
TEST_P(Golden, FrameMatchesTheApprovedPicture) {
    const std::string name = GetParam().name;
    ASSERT_TRUE(m_engine->LoadSceneFileNow(GetParam().scene));
    Draw();
    const std::vector<uint8_t> frame = FrameRgba();
    const auto golden = TestData("render/golden/" + name + ".png");
    // The variable's presence is what counts, so a value of 0 also rewrites the pictures. The skip
    // returns here, and the case is reported as skipped, not passed.
    if (std::getenv("PAVREL_UPDATE_GOLDEN")) {
        Write(golden, frame, kWidth, kHeight);
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto bytes = Platform::ReadFileBytes(golden);
    ASSERT_TRUE(bytes) << "no approved picture " << golden << " (run with PAVREL_UPDATE_GOLDEN=1)";
    const auto expected = Platform::DecodePng(bytes->data(), bytes->size());
    ASSERT_TRUE(expected);
    // Both sizes must match before the loop, which indexes the decoded picture with offsets taken
    // from the frame.
    ASSERT_EQ(expected->width, kWidth);
    ASSERT_EQ(expected->height, kHeight);

    std::vector<uint8_t> diff(frame.size());
    int worst = 0;
    size_t off = 0;
    // Four bytes per pixel; alpha is left out of the comparison.
    for (size_t i = 0; i < frame.size(); i += 4) {
        int pixelWorst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(int(frame[i + c]) - int(expected->rgba[i + c]));
            pixelWorst = std::max(pixelWorst, d);
            // A difference of 5 becomes 40; from 32 on (32 * 8 = 256) the channel is capped at
            // 255.
            diff[i + c] = uint8_t(std::min(255, d * kDiffGain));
        }
        diff[i + 3] = 255;
        worst = std::max(worst, pixelWorst);
        // Adds 0 or 1, so a pixel counts once however many of its channels are off: a difference
        // of 4 still matches, 5 does not.
        off += pixelWorst > kTolerance;
    }
    // One pixel over the tolerance is enough to fail. Smaller differences leave no files behind.
    if (off > 0) {
        const auto out = std::filesystem::current_path() / "render_out";
        Write(out / (name + ".png"), frame, kWidth, kHeight);
        Write(out / (name + "_diff.png"), diff, kWidth, kHeight);
        ADD_FAILURE() << off << " pixels differ by more than " << kTolerance << " (worst " << worst
                      << "); the frame and a diff are in " << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Render, Golden,
                         ::testing::Values(GoldenCase{"features", std::filesystem::path(PAVREL_TEST_DATA) /
                                                                      "render/scenes/features.json"},
                                           GoldenCase{"menu", std::filesystem::path(PAVREL_CONTENT_DIR) /
                                                                  "scenes/menu.json"}),
                         [](const auto& info) { return std::string(info.param.name); });
