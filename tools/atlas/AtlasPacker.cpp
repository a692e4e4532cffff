/*
 * Packs PNG sprites into atlas pages and writes an index for each folder. PackFolders decodes the
 * pictures and gives each a group, from the scene lists SceneSprites can supply or else from its
 * folder; PackSprites then packs the groups one after another, so no page mixes two groups. Within
 * a group, blocks are trimmed, sorted and tried at several page widths on Skyline pages, and the
 * cheapest result is copied out. Page numbers start local to a trial, are shifted to atlas-wide
 * ones, and are renumbered for each folder's index.
 */
#include "tools/atlas/AtlasPacker.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/formats/Png.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;
using Platform::SheetRegion;
using Platform::SpriteAtlas;

namespace Tools {
namespace {
// Serves both as the clear margin kept when trimming and as the border round each block on a page.
constexpr int kPad = SpriteAtlas::kPadding;
// page widths tried step by this many pixels
constexpr int kWidthStep = 64;

// One picture on its way through a packing trial. `input` indexes the full input list, not the
// group, and `page` counts within the group until PackGroup adds the offset of its first page.
struct Block {
    size_t input;
    SheetRegion region;  // x, y filled in when placed (of the block, inside its padding)
    int page = -1;
};

// The visible block of a picture, widened by one clear pixel where it was cut.
SheetRegion TrimmedBlock(const PackInput& in) {
    // The bounds start inside out, so the first visible pixel sets all four, and x1 stays -1 when
    // there is none.
    int x0 = in.width, y0 = in.height, x1 = -1, y1 = -1;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            if (in.rgba[(size_t(y) * size_t(in.width) + size_t(x)) * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // a wholly clear picture keeps one clear pixel
    if (x1 < 0) return {0, 0, 1, 1, 0, 0};
    // The margin is clamped to the picture, so a side that was not cut may have none. With a
    // padding of 1, a picture 10 wide and visible in columns 3 to 6 keeps columns 2 to 7: trimX 2,
    // width 6. Blit later repeats those clear edge pixels rather than coloured ones.
    x0 = std::max(0, x0 - kPad), y0 = std::max(0, y0 - kPad);
    x1 = std::min(in.width - 1, x1 + kPad), y1 = std::min(in.height - 1, y1 + kPad);
    return {0, 0, x1 - x0 + 1, y1 - y0 + 1, x0, y0};
}

// Whether the block's pixels are all opaque, and all white.
Platform::BlockPixels PixelsOf(const PackInput& in, const SheetRegion& r) {
    bool white = true;
    for (int y = r.trimY; y < r.trimY + r.h; ++y)
        for (int x = r.trimX; x < r.trimX + r.w; ++x) {
            const uint8_t* p = &in.rgba[(size_t(y) * size_t(in.width) + size_t(x)) * 4];
            // One pixel that is not fully opaque settles the answer, whatever the colours. A
            // picture that lost a side to trimming ends here, because its kept margin is clear.
            if (p[3] != 255) return Platform::BlockPixels::Mixed;
            white = white && p[0] == 255 && p[1] == 255 && p[2] == 255;
        }
    return white ? Platform::BlockPixels::White : Platform::BlockPixels::Opaque;
}

// Bottom-left skyline packing of slots onto pages `width` wide and at most
// `maxHeight` tall. Returns each page's used height.
class Skyline {
public:
    // The segments run from left to right without gaps or overlaps and together span the width;
    // Place relies on this and keeps it so. An empty page is one segment at height 0.
    Skyline(int width, int maxHeight) : m_width(width), m_maxHeight(maxHeight) { m_segments = {{0, 0, width}}; }

    // Where a w x h slot goes: false when it does not fit on this page.
    bool Place(int w, int h, int& outX, int& outY) {
        int bestY = INT_MAX, bestX = 0;
        size_t best = m_segments.size();
        for (size_t i = 0; i < m_segments.size(); ++i) {
            const int x = m_segments[i].x;
            // Only the left ends of segments are tried, and they ascend, so once one is too far
            // right the rest are too.
            if (x + w > m_width) break;
            int y = 0;
            for (size_t j = i; j < m_segments.size() && m_segments[j].x < x + w; ++j)
                y = std::max(y, m_segments[j].y);
            // The slot rests on the highest segment beneath it, and the lowest resulting top wins,
            // the leftmost on a tie. With heights 5 over x 0-4 and 2 over x 4-10, a 3 x 2 slot
            // would top out at 7 or 4, so it goes to x 4, y 2.
            if (y + h <= m_maxHeight && y + h < bestY) bestY = y + h, bestX = x, best = i;
        }
        if (best == m_segments.size()) return false;
        outX = bestX;
        outY = bestY - h;
        // raise the skyline under the slot
        std::vector<Segment> next;
        // Segments clear of the slot are kept and overlapped ones are cut down to what sticks out
        // on either side. The example above becomes height 5 over 0-4, 4 over 4-7 and 2 over 7-10.
        for (const Segment& s : m_segments) {
            const int end = s.x + s.w;
            if (end <= bestX || s.x >= bestX + w) {
                next.push_back(s);
                continue;
            }
            if (s.x < bestX) next.push_back({s.x, s.y, bestX - s.x});
            // The raised piece is added only once when the slot spans several segments: after that
            // the last piece ends beyond bestX and the test fails.
            if (next.empty() || next.back().x + next.back().w <= bestX) next.push_back({bestX, bestY, w});
            if (end > bestX + w) next.push_back({bestX + w, s.y, end - bestX - w});
        }
        m_segments = std::move(next);
        m_used = std::max(m_used, bestY);
        return true;
    }
    int UsedHeight() const { return m_used; }

private:
    struct Segment {
        int x, y, w;
    };
    int m_width;
    int m_maxHeight;
    int m_used = 0;
    std::vector<Segment> m_segments;
};

// Places every block on pages of one width; returns the pages' sizes.
std::vector<std::pair<int, int>> PackAt(int width, int maxSide, const std::vector<size_t>& order,
                                        std::vector<Block>& blocks) {
    std::vector<std::pair<int, int>> pages;
    std::vector<Skyline> lines;
    for (size_t b : order) {
        // Earlier pages are tried first, so small blocks later in the order can fill gaps left on
        // them.
        Block& block = blocks[b];
        const int w = block.region.w + 2 * kPad, h = block.region.h + 2 * kPad;
        int x = 0, y = 0;
        size_t page = 0;
        while (page < lines.size() && !lines[page].Place(w, h, x, y)) ++page;
        if (page == lines.size()) {
            // an oversized block gets a page of its own size
            lines.emplace_back(std::max(width, w), std::max(maxSide, h));
            // This cannot fail, as the new page is empty and at least as large as the slot; it is
            // called to get the position.
            lines.back().Place(w, h, x, y);
        }
        block.page = int(page);
        // The slot includes the padding, but the region names only the picture's own pixels inside
        // it.
        block.region.x = x + kPad;
        block.region.y = y + kPad;
    }
    for (size_t p = 0; p < lines.size(); ++p) {
        // The page is narrowed to its rightmost slot, so a trial width that was not needed costs
        // no area.
        int used = 0;
        for (const Block& b : blocks)
            if (b.page == int(p)) used = std::max(used, b.region.x + b.region.w + kPad);
        pages.emplace_back(used, lines[p].UsedHeight());
    }
    return pages;
}

// Copies a block onto its page and repeats its edge pixels into the padding.
void Blit(const PackInput& in, const SheetRegion& r, std::vector<uint8_t>& page, int pageWidth) {
    // Offsets outside the block are clamped to its nearest row or column. For a height of 4 and a
    // padding of 1, dy runs from -1 to 4 and reads rows 0, 0, 1, 2, 3, 3. Filtered sampling at the
    // edge then meets the same colour instead of a neighbour's.
    for (int dy = -kPad; dy < r.h + kPad; ++dy) {
        const int sy = r.trimY + std::clamp(dy, 0, r.h - 1);
        for (int dx = -kPad; dx < r.w + kPad; ++dx) {
            const int sx = r.trimX + std::clamp(dx, 0, r.w - 1);
            std::memcpy(&page[(size_t(r.y + dy) * size_t(pageWidth) + size_t(r.x + dx)) * 4],
                        &in.rgba[(size_t(sy) * size_t(in.width) + size_t(sx)) * 4], 4);
        }
    }
}

// Packs the inputs listed in `members` onto new pages of `out`.
void PackGroup(const std::string& prefix, const std::vector<PackInput>& inputs, const std::vector<size_t>& members,
               int maxSide, PackedAtlas& out) {
    std::vector<Block> blocks;
    int widest = 1;
    for (size_t i : members) {
        blocks.push_back({i, TrimmedBlock(inputs[i])});
        blocks.back().region.pixels = PixelsOf(inputs[i], blocks.back().region);
        widest = std::max(widest, blocks.back().region.w + 2 * kPad);
    }
    // tallest first, then widest, then by name: the same pictures pack the same way
    std::vector<size_t> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    // Names are not compared here: the stable sort leaves equal sizes in input order, which
    // PackFolders has sorted.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const SheetRegion &ra = blocks[a].region, &rb = blocks[b].region;
        return ra.h != rb.h ? ra.h > rb.h : ra.w > rb.w;
    });
    // fewest pages first (they batch), then least area
    std::pair<size_t, long long> bestCost{SIZE_MAX, 0};
    std::vector<Block> best;
    std::vector<std::pair<int, int>> bestPages;
    // Starting at the widest slot skips widths that could not hold it. The cap at maxSide makes
    // the loop run once even when a slot is wider than that.
    for (int width = std::min(widest, maxSide); width <= maxSide; width += kWidthStep) {
        std::vector<Block> trial = blocks;
        const auto pages = PackAt(width, maxSide, order, trial);
        long long area = 0;
        for (const auto& [w, h] : pages) area += (long long)w * h;
        const std::pair<size_t, long long> cost{pages.size(), area};
        if (cost < bestCost) bestCost = cost, best = std::move(trial), bestPages = pages;
    }

    // Pages of earlier groups are already in `out`, so this group's local page numbers are shifted
    // by their count.
    const int first = int(out.pages.size());
    for (const auto& [w, h] : bestPages) {
        // The index and the pixel pages must grow in step, as one number serves both. The name
        // uses the count before the page is added, so numbering starts at 0 and continues across
        // groups.
        out.index.pages.push_back({prefix + "-" + std::to_string(out.pages.size()) + ".png", w, h});
        out.pages.emplace_back(size_t(w) * size_t(h) * 4, 0);
    }
    for (const Block& b : best) {
        const PackInput& in = inputs[b.input];
        Blit(in, b.region, out.pages[size_t(first + b.page)], bestPages[size_t(b.page)].first);
        // The untrimmed size is stored beside the region so the full picture's extent is not lost.
        // A repeated name would replace the earlier entry.
        out.index.sprites[in.name] = {first + b.page, b.region, in.width, in.height};
    }
}
}  // namespace

PackedAtlas PackSprites(const std::string& prefix, const std::vector<PackInput>& inputs, int maxSide,
                        const std::vector<int>& groups) {
    PackedAtlas out;
    // A group list whose length does not match the inputs is ignored, and everything is packed as
    // one group.
    std::vector<int> order = groups.size() == inputs.size() ? groups : std::vector<int>(inputs.size(), 0);
    std::vector<int> distinct = order;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Groups are packed in ascending order, so the lowest numbers get the first pages.
    for (int g : distinct) {
        std::vector<size_t> members;
        for (size_t i = 0; i < inputs.size(); ++i)
            if (order[i] == g) members.push_back(i);
        PackGroup(prefix, inputs, members, maxSide, out);
    }
    return out;
}

// Returns one list per entry of the build list, in its order, because PackFolders uses the
// position as the group number. An entry that is not a string or cannot be read keeps its place
// with an empty list. Names may repeat.
std::vector<std::vector<std::string>> SceneSprites(const fs::path& scenesDir) {
    std::vector<std::vector<std::string>> out;
    const auto read = [](const fs::path& file) {
        // Parsing without exceptions turns a missing or malformed file into a discarded value,
        // which is neither object nor array, so walking it adds nothing.
        return nlohmann::json::parse(Platform::ReadFileText(file).value_or(""), nullptr, false);
    };
    // A node that starts from a template shows the template's sprites too; each
    // template is read once per scene, which also ends a cycle.
    const fs::path templatesDir = scenesDir.parent_path() / "templates";
    const auto collect = [&](const nlohmann::json& doc, std::vector<std::string>& names) {
        std::set<std::string> expanded;
        // A lambda cannot call itself by name, so it is handed to itself as `self`.
        auto walk = [&](const nlohmann::json& j, auto&& self) -> void {
            if (j.is_object()) {
                for (const auto& [key, v] : j.items()) {
                    if (key == "sprite" && v.is_string()) names.push_back(v.template get<std::string>());
                    if (key == "template" && v.is_string()) {
                        const std::string name = v.template get<std::string>();
                        // Only a plain file name is followed: no separators and no leading dot.
                        // The insert comes last and succeeds just once per name.
                        if (name.find_first_of("/\\") == std::string::npos && !name.empty() && name[0] != '.' &&
                            expanded.insert(name).second)
                            self(read(templatesDir / (name + ".json")), self);
                    }
                    self(v, self);
                }
            } else if (j.is_array()) {
                for (const auto& v : j) self(v, self);
            }
        };
        walk(doc, walk);
    };
    const auto list = read(scenesDir / "build.json");
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) return out;
    for (const auto& name : list["scenes"]) {
        out.emplace_back();
        if (name.is_string()) collect(read(scenesDir / (name.get<std::string>() + ".json")), out.back());
    }
    return out;
}

// Returns false with `error` set at the first failure. All pictures are decoded before anything is
// written, so an unreadable one leaves the atlas folder untouched, while a failed write can leave
// earlier pages behind.
bool PackFolders(const fs::path& spritesDir, const std::vector<std::string>& folders, const fs::path& atlasDir,
                 int maxSide, std::string& error, const std::vector<std::vector<std::string>>& scenes) {
    std::vector<PackInput> inputs;
    std::vector<int> groups;
    for (size_t f = 0; f < folders.size(); ++f) {
        std::vector<fs::path> files;
        std::error_code ec;
        // If the folder cannot be opened the loop has nothing to visit, and `ec` is tested after
        // it.
        for (const auto& entry : fs::directory_iterator(spritesDir / folders[f], ec))
            if (entry.path().extension() == ".png") files.push_back(entry.path());
        if (ec) {
            error = "cannot list " + (spritesDir / folders[f]).string() + ": " + ec.message();
            return false;
        }
        // Directory order is unspecified; sorting keeps the packing the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const auto bytes = Platform::ReadFileBytes(file);
            std::string why = "the file cannot be read";
            auto png = bytes ? Platform::DecodePng(bytes->data(), bytes->size(), &why) : std::nullopt;
            if (!png) {
                error = file.string() + ": " + why;
                return false;
            }
            const std::string name = folders[f] + "/" + file.stem().string();
            // the first scene that names it, else its folder's own pages
            size_t g = 0;
            while (g < scenes.size() && std::find(scenes[g].begin(), scenes[g].end(), name) == scenes[g].end()) ++g;
            // Folder groups are numbered after the scenes so the two cannot clash. With 2 scenes,
            // a sprite named by the second gets group 1, and an unnamed one from the third folder
            // gets 2 + 2 = 4.
            groups.push_back(int(g < scenes.size() ? g : scenes.size() + f));
            inputs.push_back({name, png->width, png->height, std::move(png->rgba)});
        }
    }
    const PackedAtlas atlas = PackSprites("page", inputs, maxSide, groups);
    std::error_code ec;
    fs::create_directories(atlasDir, ec);
    auto write = [&](const fs::path& file, const void* data, size_t size) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), std::streamsize(size));
        if (!out) error = "cannot write " + file.string();
        return bool(out);
    };
    for (size_t p = 0; p < atlas.pages.size(); ++p) {
        const auto& page = atlas.index.pages[p];
        const auto png = Platform::EncodePng(atlas.pages[p].data(), page.width, page.height, Platform::PngPixels::Rgba);
        if (!write(atlasDir / page.file, png.data(), png.size())) return false;
    }
    // Each folder's index names the pages its sprites lie on; the indexes come
    // last, so a reader never finds one that names pages not yet written.
    for (const std::string& folder : folders) {
        SpriteAtlas index;
        std::map<int, int> local;
        const std::string prefix = folder + "/";
        for (const auto& [name, entry] : atlas.index.sprites) {
            // Only names directly under the folder count: for "ui", "ui/star" is taken and
            // "ui/a/b" is not.
            if (name.rfind(prefix, 0) != 0 || name.find('/', prefix.size()) != std::string::npos) continue;
            // Atlas pages are renumbered in the order this folder first meets them. Sprites on
            // pages 4, 4 and 1 become 0, 0 and 1, and only those two pages are listed.
            auto [it, added] = local.try_emplace(entry.page, int(index.pages.size()));
            if (added) index.pages.push_back(atlas.index.pages[size_t(entry.page)]);
            SpriteAtlas::Entry e = entry;
            e.page = it->second;
            // The folder prefix is dropped, so "ui/star" is stored as "star".
            index.sprites[name.substr(prefix.size())] = e;
        }
        const std::string json = index.ToJson();
        if (!write(atlasDir / (folder + ".json"), json.data(), json.size())) return false;
    }
    return true;
}

}  // namespace Tools
