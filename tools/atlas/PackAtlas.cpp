// pavrel_atlas <sprites dir> <folder> <atlas dir>: packs the folder's sprites
// into atlas pages and their index.
#include <cstdio>

#include "tools/atlas/AtlasPacker.h"

namespace {
// pages no larger than this: every renderer takes textures of this side
constexpr int kMaxPageSide = 2048;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pavrel_atlas <sprites dir> <folder> <atlas dir>\n");
        return 2;
    }
    std::string error;
    if (!Tools::PackFolder(argv[1], argv[2], argv[3], kMaxPageSide, error)) {
        std::fprintf(stderr, "pavrel_atlas: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
