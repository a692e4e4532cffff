/*
 * Turns names into shared sprites: the name is normalised, looked up among the sprites already
 * made, then sought in its folder's atlas and last as a picture file of its own. Sprites point at
 * shared sheets, so those cut from one atlas page use the same pixels. Prefetch fills the same
 * maps in advance; its worker threads touch nothing but sheets, while the maps change on the
 * calling thread. No lock guards the maps, so calls on one Resources must not overlap.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <optional>

#include "platform/assets/ContentName.h"
#include "platform/formats/Png.h"
#include "platform/jobs/Parallel.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {
// threads a prefetch uses at most; decoding is bound by memory beyond a few
constexpr unsigned kPrefetchThreads = 8;

std::shared_ptr<SpriteSheet> FileSheet(fs::path file) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->file = std::move(file);
    return sheet;
}

// The folder and the name within it ("menu", "btn_play").
std::pair<std::string, std::string> SplitName(const std::string& name) {
    // The last slash decides: "a/b/c" gives "a/b" and "c". A name without a slash gets an empty
    // folder, for which AtlasOf answers none.
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return {std::string(), name};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

SpritePtr SpriteOn(std::string name, std::shared_ptr<SpriteSheet> sheet, SheetRegion region, int width, int height) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->sheet = std::move(sheet);
    sprite->region = region;
    return sprite;
}
}  // namespace

// pages[i] is the sheet of index.pages[i]; both must keep the same order, because entries refer to
// pages by number.
struct Resources::Atlas {
    SpriteAtlas index;
    std::vector<std::shared_ptr<SpriteSheet>> pages;
};

Resources::Resources(fs::path contentDir) : m_contentDir(std::move(contentDir)) {}
// Defined here because destroying m_atlases needs the complete Atlas, which the header just
// declares.
Resources::~Resources() = default;

const Resources::Atlas* Resources::AtlasOf(const std::string& folder) {
    // The empty entry goes in before anything can fail, so each early return below leaves a null
    // behind. Later calls return that null without touching the disk or logging again.
    auto [it, added] = m_atlases.try_emplace(folder);
    if (!added) return it->second.get();
    const fs::path file = SpriteAtlas::IndexFile(m_contentDir, folder);
    std::error_code ec;
    // A folder without an index file is a normal case and stays silent; its sprites come from
    // single files.
    if (folder.empty() || !fs::is_regular_file(file, ec)) return nullptr;
    std::string error;
    auto index = SpriteAtlas::Read(file, error);
    if (!index) {
        Log::Error("atlas " + file.string() + " is not used: " + error);
        return nullptr;
    }
    auto atlas = std::make_unique<Atlas>();
    for (const SpriteAtlas::Page& p : index->pages) {
        const fs::path page = file.parent_path() / p.file;
        // A reference into the map: filling it also registers the page for other folders' atlases
        // that name the same file.
        std::shared_ptr<SpriteSheet>& sheet = m_pages[page.string()];
        if (!sheet) {
            sheet = FileSheet(page);
            // The size comes from the index, before any pixels exist. SpriteSheet::OpenFile later
            // refuses a page file whose size differs.
            sheet->width = p.width;
            sheet->height = p.height;
        }
        atlas->pages.push_back(sheet);
    }
    // Moved after the loop, which still reads the index's pages.
    atlas->index = std::move(*index);
    it->second = std::move(atlas);
    return it->second.get();
}

SpritePtr Resources::FromAtlas(const std::string& name) {
    const auto [folder, own] = SplitName(name);
    const Atlas* atlas = AtlasOf(folder);
    if (!atlas) return nullptr;
    const auto e = atlas->index.sprites.find(own);
    // A name the atlas lacks is no error here: GetSprite goes on to look for a file.
    if (e == atlas->index.sprites.end()) return nullptr;
    const SpriteAtlas::Entry& entry = e->second;
    return SpriteOn(name, atlas->pages[size_t(entry.page)], entry.region, entry.width, entry.height);
}

SpritePtr Resources::GetSprite(std::string_view name) {
    const std::optional<std::string> normal = NormalContentName(name);
    if (!normal) {
        Log::Error("sprite \"" + std::string(name) + "\" lies outside the sprite folder");
        return nullptr;
    }
    const std::string& key = *normal;
    // Failures are not stored, so a name that failed is tried again, and may log again, at the
    // next call.
    if (auto it = m_sprites.find(key); it != m_sprites.end()) return it->second;
    // An atlas sprite is complete without decoding, since the index holds its size and region. A
    // single file has to be decoded first, as its size is known from the picture alone.
    SpritePtr sprite = FromAtlas(key);
    if (!sprite) {
        const fs::path file = m_contentDir / "sprites" / (key + ".png");
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            Log::Error("sprite \"" + key + "\" not found");
            return nullptr;
        }
        auto sheet = FileSheet(file);
        std::string error;
        if (!sheet->Load(&error)) {
            Log::Error("sprite \"" + key + "\" cannot be decoded: " + error);
            return nullptr;
        }
        sprite = SpriteOn(key, sheet, {0, 0, sheet->width, sheet->height, 0, 0}, sheet->width, sheet->height);
    }
    m_sprites.emplace(key, sprite);
    return sprite;
}

// Works in three stages: sort the names into sheets that need pixels, decode those sheets in
// parallel, then store the sprites of single files. Atlas sprites are stored in the first stage
// already, because they need no decoded size.
void Resources::Prefetch(const std::vector<std::string>& names) {
    std::vector<SpriteSheet*> sheets;
    auto want = [&](SpriteSheet* s) {
        // Many sprites can share one page, and a sheet listed twice would be written by two
        // threads at once.
        if (!s->HasPixels() && !s->released && std::find(sheets.begin(), sheets.end(), s) == sheets.end()) sheets.push_back(s);
    };
    std::vector<std::string> files;
    for (const std::string& name : names) {
        const std::optional<std::string> normal = NormalContentName(name);
        if (!normal) continue;
        const std::string& n = *normal;
        if (auto it = m_sprites.find(n); it != m_sprites.end()) {
            if (it->second) want(it->second->sheet.get());
        } else if (SpritePtr s = FromAtlas(n)) {
            m_sprites.emplace(n, s);
            want(s->sheet.get());
        } else if (std::find(files.begin(), files.end(), n) == files.end()) {
            files.push_back(n);
        }
    }
    std::vector<std::shared_ptr<SpriteSheet>> loose;
    for (const std::string& n : files) {
        // loose[i] belongs to files[i]. These pointers also keep the sheets alive while sheets
        // holds them as raw pointers.
        loose.push_back(FileSheet(m_contentDir / "sprites" / (n + ".png")));
        sheets.push_back(loose.back().get());
    }
    // With decoding ahead off, atlas sprites found above stay stored, but the single files are
    // dropped here and left to GetSprite.
    if (sheets.empty() || !m_decodeAhead) return;
    // Premultiplied here, off the drawing thread: a file sheet is dropped once uploaded anyway.
    ParallelFor(sheets.size(), kPrefetchThreads, [&](size_t i) {
        // Each index has a sheet of its own, so the workers share no data that they write. A
        // failed Load leaves the sheet without pixels, and the loop below then skips it.
        SpriteSheet& s = *sheets[i];
        if (s.Load() && !s.premultiplied) {
            PremultiplyRgba(s.pixels.data(), size_t(s.width) * size_t(s.height), s.pixels.data());
            s.premultiplied = true;
        }
    });
    for (size_t i = 0; i < files.size(); ++i)
        if (const auto& s = loose[i]; s->HasPixels())
            m_sprites.emplace(files[i], SpriteOn(files[i], s, {0, 0, s->width, s->height, 0, 0}, s->width, s->height));
}

std::vector<SpritePtr> Resources::DecodedAhead() const {
    std::vector<SpritePtr> out;
    std::vector<const SpriteSheet*> seen;
    for (const auto& [name, sprite] : m_sprites) {
        if (!sprite || !sprite->sheet || sprite->sheet->file.empty() || !sprite->sheet->HasPixels()) continue;
        // Keeps the first sprite met for each sheet. The map has no fixed order, so which sprite
        // stands for a shared page can vary.
        if (std::find(seen.begin(), seen.end(), sprite->sheet.get()) != seen.end()) continue;
        seen.push_back(sprite->sheet.get());
        out.push_back(sprite);
    }
    return out;
}

std::vector<SpritePtr> Resources::GetSpritesInFolder(std::string_view folder) {
    std::vector<std::string> names;
    const std::optional<std::string> normal = NormalContentName(folder);
    if (!normal) {
        Log::Error("sprite folder \"" + std::string(folder) + "\" lies outside the sprite folder");
        return {};
    }
    std::error_code ec;
    // Looks at the .png files directly in this folder, not in subfolders. A folder that cannot be
    // opened gives an empty list without an error line. GetSprite may still serve a listed name
    // from the atlas.
    for (const auto& entry : fs::directory_iterator(m_contentDir / "sprites" / *normal, ec))
        if (entry.path().extension() == ".png")
            names.push_back(*normal + "/" + entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<SpritePtr> sprites;
    for (const std::string& n : names)
        if (SpritePtr s = GetSprite(n)) sprites.push_back(std::move(s));
    return sprites;
}

SpritePtr Resources::MakeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->width = width;
    sheet->height = height;
    // Needs width * height * 4 bytes; with fewer, HasPixels stays false. The sheet has no file, so
    // these pixels are the sole source and Release leaves them in place.
    sheet->pixels = std::move(rgba);
    return SpriteOn(std::move(name), std::move(sheet), {0, 0, width, height, 0, 0}, width, height);
}

}  // namespace Platform
