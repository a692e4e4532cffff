#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// Frames beside approved pictures. PAVREL_UPDATE_GOLDEN=1 writes the pictures
// anew (look at them before committing).

// largest difference per channel that still matches: drivers round a little differently
inline constexpr int kGoldenTolerance = 4;

void WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int width, int height);
// With PAVREL_UPDATE_GOLDEN set, writes `rgba` as the approved picture and is true.
bool UpdateGolden(const std::filesystem::path& golden, const std::vector<uint8_t>& rgba, int width,
                  int height);
// The frame (RGBA8 rows, top first) against the approved picture, colour channels
// within the tolerance. On a mismatch the frame and a brightened diff go to
// render_out/<name>.png and render_out/<name>_diff.png in the working folder.
::testing::AssertionResult MatchesGolden(const std::vector<uint8_t>& rgba, int width, int height,
                                         const std::filesystem::path& golden, const std::string& name);

}  // namespace Testing
