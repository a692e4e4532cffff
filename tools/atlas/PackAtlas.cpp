// pavrel_atlas <sprites dir> <atlas dir> <scenes dir> <folder>...:
// packs the folders' sprites into atlas pages and an index per folder, the
// sprites each scene of the build list shows first on pages of their own.
#include <cstdio>

#include "tools/atlas/AtlasPacker.h"

namespace {
// pages no larger than this: every renderer takes textures of this side
constexpr int kMaxPageSide = 2048;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: pavrel_atlas <sprites dir> <atlas dir> <scenes dir> <folder>...\n");
        return 2;
    }
    std::string error;
    const std::vector<std::string> folders(argv + 4, argv + argc);
    if (!Tools::PackFolders(argv[1], folders, argv[2], kMaxPageSide, error, Tools::SceneSprites(argv[3]))) {
        std::fprintf(stderr, "pavrel_atlas: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
