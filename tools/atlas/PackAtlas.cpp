// pavrel_atlas <sprites dir> <folder> <atlas dir> [<scenes dir> [<templates dir>]]:
// packs the folder's sprites into atlas pages and their index, the sprites each
// scene of the build list shows first on pages of their own.
#include <cstdio>

#include "tools/atlas/AtlasPacker.h"

namespace {
// pages no larger than this: every renderer takes textures of this side
constexpr int kMaxPageSide = 2048;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: pavrel_atlas <sprites dir> <folder> <atlas dir> [<scenes dir> [<templates dir>]]\n");
        return 2;
    }
    std::string error;
    const auto scenes = argc >= 5 ? Tools::SceneSprites(argv[4], argc == 6 ? argv[5] : "")
                                  : std::vector<std::vector<std::string>>{};
    if (!Tools::PackFolder(argv[1], argv[2], argv[3], kMaxPageSide, error, scenes)) {
        std::fprintf(stderr, "pavrel_atlas: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
