/*
 * Paints discs in memory, writes each as a PNG into a content folder and can have that folder
 * packed into an atlas. The loader later asks a Resources object for the same sprites by name.
 * Both steps take their names from one helper, so the count given when loading must not exceed the
 * count written.
 */
#include "bench/render/SpriteSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/formats/Png.h"
#include "tools/atlas/AtlasPacker.h"

namespace Bench {
namespace {
constexpr int kSide = 64;
// page side the game's atlases use
constexpr int kMaxPageSide = 2048;

std::string NameOf(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "s%02d", i);
    return buf;
}
}  // namespace

std::filesystem::path MakeSpriteSet(const std::filesystem::path& dir, int count, bool packed) {
    // Clears the whole folder first, so no sprites or atlases of an earlier run are left; pass
    // only a folder that may be deleted.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sprites/mix");
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> rgba(size_t(kSide) * kSide * 4, 0);
        // Radii run from 20 to 31, so each disc fits in the 64-pixel square around its centre at
        // 31.5.
        const float radius = 20.0f + float(i % 12);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
                // Softens the rim over one pixel: radius 20 at distance 19.4 gives 0.6, stored as
                // alpha 153.
                const float cover = std::clamp(radius - d, 0.0f, 1.0f);
                uint8_t* p = &rgba[(size_t(y) * kSide + size_t(x)) * 4];
                p[0] = uint8_t(40 + (i * 37) % 200), p[1] = uint8_t(40 + (i * 91) % 200), p[2] = uint8_t(40 + (i * 53) % 200);
                p[3] = uint8_t(std::lround(cover * 255));
            }
        const auto png = Platform::EncodePng(rgba.data(), kSide, kSide, Platform::PngPixels::Rgba);
        std::ofstream(dir / "sprites/mix" / (NameOf(i) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    std::string error;
    if (packed && !Tools::PackFolders(dir / "sprites", {"mix"}, dir / "atlases", kMaxPageSide, error))
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return dir;
}

std::vector<Platform::SpritePtr> LoadSpriteSet(Platform::Resources& resources, int count) {
    std::vector<Platform::SpritePtr> out;
    for (int i = 0; i < count; ++i) out.push_back(resources.GetSprite("mix/" + NameOf(i)));
    return out;
}

}  // namespace Bench
