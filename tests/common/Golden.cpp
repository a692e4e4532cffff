/*
 * Compares a rendered frame with a stored PNG inside a running test and leaves pictures behind
 * when they differ. In update mode the frame becomes the stored picture and nothing is compared.
 * The skip and the fatal checks return only from this function, so the body of the calling test
 * continues after them.
 */
#include "tests/common/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "platform/Png.h"

namespace Testing {
namespace {
// largest difference per channel that still matches
constexpr int kTolerance = 4;
// how much a difference is brightened in the diff picture
constexpr int kDiffGain = 8;

void Write(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int w, int h) {
    // An output stream creates no folders, so they have to exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    const auto png = Platform::EncodePng(rgba.data(), w, h, Platform::PngPixels::Rgba, Platform::kPngSmallLevel);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}
}  // namespace

void ExpectMatchesGolden(const std::vector<uint8_t>& frame, int width, int height,
                         const std::filesystem::path& golden, const std::string& name) {
    if (std::getenv("PAVREL_UPDATE_GOLDEN")) {
        Write(golden, frame, width, height);
        GTEST_SKIP() << "wrote " << golden;
    }
    const auto bytes = Platform::ReadFileBytes(golden);
    ASSERT_TRUE(bytes) << "no approved picture " << golden << " (run with PAVREL_UPDATE_GOLDEN=1)";
    const auto expected = Platform::DecodePng(bytes->data(), bytes->size());
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width, width);
    ASSERT_EQ(expected->height, height);

    // The frame must hold width * height * 4 bytes, because its size drives the loop that also
    // indexes the decoded picture.
    std::vector<uint8_t> diff(frame.size());
    int worst = 0;
    size_t off = 0;
    for (size_t i = 0; i < frame.size(); i += 4) {
        int pixelWorst = 0;
        // Alpha is left out of the comparison.
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(int(frame[i + c]) - int(expected->rgba[i + c]));
            pixelWorst = std::max(pixelWorst, d);
            // A difference of 5 is drawn as 40; from 32 upwards the product is capped at 255, as
            // it would wrap around in a byte.
            diff[i + c] = uint8_t(std::min(255, d * kDiffGain));
        }
        // Opaque, or the differences would be invisible in a viewer that honours alpha.
        diff[i + 3] = 255;
        worst = std::max(worst, pixelWorst);
        // Counts pixels, not channels: differences of 5, 9 and 0 add one here and raise `worst` to
        // 9.
        off += pixelWorst > kTolerance;
    }
    if (off > 0) {
        const auto out = std::filesystem::current_path() / "render_out";
        Write(out / (name + ".png"), frame, width, height);
        Write(out / (name + "_diff.png"), diff, width, height);
        ADD_FAILURE() << off << " pixels differ by more than " << kTolerance << " (worst " << worst
                      << "); the frame and a diff are in " << out;
    }
}

}  // namespace Testing
