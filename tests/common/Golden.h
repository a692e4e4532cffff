#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// Compares a drawn frame (RGBA8 rows top first) with an approved picture, each
// channel within a small tolerance (drivers round a little differently). On a
// mismatch the frame and a brightened diff go to ./render_out/<name>.png and
// <name>_diff.png. PAVREL_UPDATE_GOLDEN=1 writes the approved picture anew (look
// at it before committing) and skips the test.
void ExpectMatchesGolden(const std::vector<uint8_t>& rgba, int width, int height,
                         const std::filesystem::path& golden, const std::string& name);

}  // namespace Testing
