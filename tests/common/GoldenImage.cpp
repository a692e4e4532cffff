/*
 * Writes frames as PNG files and compares them with approved pictures. The comparison first rules
 * out a missing file, an undecodable one and a different size, then fills a diff picture while
 * counting the pixels that are off, and writes files only if there are some. It never touches the
 * approved picture; UpdateGolden alone replaces that.
 */
#include "tests/common/GoldenImage.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/formats/Png.h"
#include "platform/storage/Files.h"

namespace Testing {
namespace {
// how much a difference is brightened in the diff picture
constexpr int kDiffGain = 8;
}  // namespace

void WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int width, int height) {
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    const auto png =
        Platform::EncodePng(rgba.data(), width, height, Platform::PngPixels::Rgba, Platform::kPngSmallLevel);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

bool UpdateGolden(const std::filesystem::path& golden, const std::vector<uint8_t>& rgba, int width,
                  int height) {
    // Only the variable's presence counts: even a value of 0 turns the update on.
    if (!std::getenv("PAVREL_UPDATE_GOLDEN")) return false;
    WritePng(golden, rgba, width, height);
    return true;
}

::testing::AssertionResult MatchesGolden(const std::vector<uint8_t>& rgba, int width, int height,
                                         const std::filesystem::path& golden, const std::string& name) {
    const auto bytes = Platform::ReadFileBytes(golden);
    if (!bytes)
        return ::testing::AssertionFailure()
               << "no approved picture " << golden << " (run with PAVREL_UPDATE_GOLDEN=1)";
    const auto expected = Platform::DecodePng(bytes->data(), bytes->size());
    if (!expected) return ::testing::AssertionFailure() << golden << " is no PNG";
    // Equal buffer sizes also keep the loop below from reading past the end of either picture.
    if (expected->width != width || expected->height != height || rgba.size() != expected->rgba.size())
        return ::testing::AssertionFailure() << golden << " is " << expected->width << "x" << expected->height
                                             << ", the frame " << width << "x" << height;
    std::vector<uint8_t> diff(rgba.size());
    int worst = 0;
    size_t off = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        int pixelWorst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(int(rgba[i + c]) - int(expected->rgba[i + c]));
            pixelWorst = std::max(pixelWorst, d);
            // A difference of 5 shows as 40; from 32 on (32 * 8 = 256) the value is capped at 255
            // instead of wrapping round.
            diff[i + c] = uint8_t(std::min(255, d * kDiffGain));
        }
        // Alpha is not compared; the diff is made opaque so that its colours can be seen.
        diff[i + 3] = 255;
        worst = std::max(worst, pixelWorst);
        // A pixel counts once however many of its channels are off: a worst difference of 4
        // passes, 5 does not.
        off += pixelWorst > kGoldenTolerance;
    }
    if (off == 0) return ::testing::AssertionSuccess();
    const auto out = std::filesystem::current_path() / "render_out";
    WritePng(out / (name + ".png"), rgba, width, height);
    WritePng(out / (name + "_diff.png"), diff, width, height);
    return ::testing::AssertionFailure() << off << " pixels differ by more than " << kGoldenTolerance
                                         << " (worst " << worst << "); the frame and a diff are in " << out;
}

}  // namespace Testing
