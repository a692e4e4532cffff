/*
 * Turns an atlas index between its JSON text and a SpriteAtlas in memory. Read loads the text,
 * takes the pages first and then checks each sprite against the page it names, so an index that
 * loads has passed the range checks below. The field helpers throw on a bad value, and Read turns
 * that into its one-line error and an empty result. ToJson writes the same keys that Read asks
 * for, so a key changed on one side must change on the other.
 */
#include "platform/render/SpriteAtlas.h"

#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace Platform {
namespace {
using nlohmann::json;

// the largest page side an atlas may name; beyond it no renderer takes the texture
constexpr int kMaxPageSide = 16384;
// the largest side of a sprite's own (untrimmed) size: far beyond any picture,
// and small enough that the drawing's sums of sheet numbers stay in range
constexpr int kMaxSpriteSide = 1 << 20;

// The sums are made in 64 bits, so int arguments cannot overflow them. An empty block fails, and
// one that ends exactly on the edge passes: x 10 and w 5 fit a width of 15 but not 14.
bool Inside(int64_t x, int64_t y, int64_t w, int64_t h, int64_t width, int64_t height) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height;
}

// A missing key, a fraction such as 2.0 and a string are all refused alike. Negative numbers down
// to -kMaxSpriteSide pass here, so the caller must check the sign.
int IntField(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) throw std::runtime_error(std::string("no whole number \"") + key + "\"");
    // unsigned first: a number beyond int64 is held unsigned
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(kMaxSpriteSide))
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    const int64_t v = it->get<int64_t>();
    if (v < -kMaxSpriteSide || v > kMaxSpriteSide) throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return int(v);
}

// "pixels" of a sprite whose block is all opaque ("opaque") or all opaque white ("white"); none for any other
constexpr const char* kPixelNames[] = {nullptr, "opaque", "white"};

// The position in kPixelNames is the enum's value, so the table must keep the order of
// BlockPixels. A missing key means Mixed; an unknown word is an error.
BlockPixels PixelsField(const json& j) {
    const auto it = j.find("pixels");
    if (it == j.end()) return BlockPixels::Mixed;
    for (size_t i = 1; i < std::size(kPixelNames); ++i)
        if (*it == kPixelNames[i]) return BlockPixels(i);
    throw std::runtime_error("\"pixels\" is neither \"opaque\" nor \"white\"");
}
}  // namespace

std::filesystem::path SpriteAtlas::IndexFile(const std::filesystem::path& contentDir, const std::string& folder) {
    return contentDir / "atlases" / (folder + ".json");
}

std::optional<SpriteAtlas> SpriteAtlas::Read(const std::filesystem::path& indexFile, std::string& error) {
    const auto text = ReadFileText(indexFile);
    if (!text) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    // With exceptions turned off, broken text gives a discarded value, which the next test
    // catches.
    const json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("pages") || !j["pages"].is_array() ||
        !j.contains("sprites") || !j["sprites"].is_object()) {
        error = "it is not an atlas index";
        return std::nullopt;
    }
    SpriteAtlas atlas;
    try {
        for (const json& p : j["pages"]) {
            Page page{p.value("file", std::string()), IntField(p, "width"), IntField(p, "height")};
            // a page sits beside its index: no folders in its name
            if (page.file.empty() || page.file.find_first_of("/\\") != std::string::npos || page.file[0] == '.')
                throw std::runtime_error("page \"" + page.file + "\" is not a file name beside the index");
            // From the origin this comes down to both sides lying in 1 to kMaxPageSide.
            if (!Inside(0, 0, page.width, page.height, kMaxPageSide, kMaxPageSide))
                throw std::runtime_error("page \"" + page.file + "\" has no sane size");
            atlas.pages.push_back(std::move(page));
        }
        for (const auto& [name, s] : j["sprites"].items()) {
            Entry e;
            e.page = IntField(s, "page");
            e.region = {IntField(s, "x"), IntField(s, "y"), IntField(s, "w"), IntField(s, "h"),
                        IntField(s, "trimX"), IntField(s, "trimY"), PixelsField(s)};
            e.width = IntField(s, "width");
            e.height = IntField(s, "height");
            const SheetRegion& r = e.region;
            // The page number must be tested first, since the later terms index the pages with it.
            // The last term places the trimmed block in the native size: trimX 4 and w 30 need a
            // width of at least 34.
            if (e.page < 0 || size_t(e.page) >= atlas.pages.size() || !Inside(0, 0, e.width, e.height, kMaxSpriteSide, kMaxSpriteSide) ||
                !Inside(r.x, r.y, r.w, r.h, atlas.pages[size_t(e.page)].width, atlas.pages[size_t(e.page)].height) ||
                !Inside(r.trimX, r.trimY, r.w, r.h, e.width, e.height))
                throw std::runtime_error("sprite \"" + name + "\" lies outside its page or its own size");
            atlas.sprites.emplace(name, e);
        }
    } catch (const std::exception& ex) {
        // The json library's own exceptions, such as a page entry that is no object, end here too,
        // and the half-filled atlas is dropped.
        error = ex.what();
        return std::nullopt;
    }
    return atlas;
}

std::string SpriteAtlas::ToJson() const {
    json j{{"pages", json::array()}, {"sprites", json::object()}};
    for (const Page& p : pages) j["pages"].push_back({{"file", p.file}, {"width", p.width}, {"height", p.height}});
    for (const auto& [name, e] : sprites) {
        j["sprites"][name] = {{"page", e.page},           {"x", e.region.x},         {"y", e.region.y},
                              {"w", e.region.w},          {"h", e.region.h},         {"trimX", e.region.trimX},
                              {"trimY", e.region.trimY},  {"width", e.width},        {"height", e.height}};
        // A block without a name in the table gets no "pixels" key, which PixelsField reads back
        // as Mixed.
        if (const char* pixels = kPixelNames[size_t(e.region.pixels)]) j["sprites"][name]["pixels"] = pixels;
    }
    return j.dump(1);
}

}  // namespace Platform
