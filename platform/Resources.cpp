/*
 * Loads sprites by name from the content folder's "sprites" directory and keeps them in a cache. A
 * name is first normalised, and the result serves both as cache key and as file path. GetSprite
 * loads one on demand, Prefetch decodes many in parallel to fill the same cache, and
 * GetSpritesInFolder lists a folder and fetches each file through GetSprite.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <optional>

#include "platform/ContentName.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Parallel.h"
#include "platform/Png.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {
// threads a prefetch uses at most; decoding is bound by memory beyond a few
constexpr unsigned kPrefetchThreads = 8;

// Reading and decoding touch no Resources state, which lets Prefetch run this on several threads.
std::optional<PngImage> DecodeFile(const fs::path& file, std::string* error) {
    const auto bytes = ReadFileBytes(file);
    if (!bytes) {
        if (error) *error = "the file cannot be read";
        return std::nullopt;
    }
    return DecodePng(bytes->data(), bytes->size(), error);
}
}  // namespace

Resources::Resources(fs::path contentDir) : m_contentDir(std::move(contentDir)) {}

SpritePtr Resources::GetSprite(std::string_view name) {
    const std::optional<std::string> normal = NormalContentName(name);
    if (!normal) {
        Log::Error("sprite \"" + std::string(name) + "\" lies outside the sprite folder");
        return nullptr;
    }
    const std::string& key = *normal;
    if (auto it = m_sprites.find(key); it != m_sprites.end()) return it->second;
    const fs::path file = m_contentDir / "sprites" / (key + ".png");
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be queried counts as not found.
    if (!fs::is_regular_file(file, ec)) {
        Log::Error("sprite \"" + key + "\" not found");
        return nullptr;
    }
    std::string error;
    auto png = DecodeFile(file, &error);
    if (!png) {
        Log::Error("sprite \"" + key + "\" cannot be decoded: " + error);
        // Failures are not cached, so the next request for this name tries the file again and logs
        // again.
        return nullptr;
    }
    // The pixel buffer is moved rather than copied, leaving png without its pixels.
    SpritePtr sprite = MakeSprite(key, png->width, png->height, std::move(png->rgba));
    m_sprites.emplace(key, sprite);
    return sprite;
}

void Resources::Prefetch(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        const std::optional<std::string> n = NormalContentName(name);
        // Names that are refused, already cached or repeated in the list are dropped, so no file
        // is decoded twice here.
        if (n && !m_sprites.contains(*n) && std::find(wanted.begin(), wanted.end(), *n) == wanted.end())
            wanted.push_back(*n);
    }
    if (wanted.empty()) return;
    // There is one slot per name, sized before the work starts, so each task writes just its own
    // element and needs no lock. The cache itself is filled afterwards, outside the parallel part.
    std::vector<std::optional<PngImage>> decoded(wanted.size());
    ParallelFor(wanted.size(), kPrefetchThreads, [&](size_t i) {
        decoded[i] = DecodeFile(m_contentDir / "sprites" / (wanted[i] + ".png"), nullptr);
    });
    // Files that failed are skipped without a log entry; a later GetSprite tries them again and
    // reports the reason.
    for (size_t i = 0; i < wanted.size(); ++i)
        if (decoded[i])
            m_sprites.emplace(wanted[i], MakeSprite(wanted[i], decoded[i]->width, decoded[i]->height,
                                                    std::move(decoded[i]->rgba)));
}

std::vector<SpritePtr> Resources::GetSpritesInFolder(std::string_view folder) {
    std::vector<std::string> names;
    const std::optional<std::string> normal = NormalContentName(folder);
    if (!normal) {
        Log::Error("sprite folder \"" + std::string(folder) + "\" lies outside the sprite folder");
        return {};
    }
    std::error_code ec;
    // A missing folder sets ec and yields no entries, so the result is empty. Subfolders are not
    // searched.
    for (const auto& entry : fs::directory_iterator(m_contentDir / "sprites" / *normal, ec))
        if (entry.path().extension() == ".png")
            names.push_back(*normal + "/" + entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the result stable. The comparison is by
    // character: "a10" comes before "a2".
    std::sort(names.begin(), names.end());
    std::vector<SpritePtr> sprites;
    // Sprites that fail to load are left out, so the result can be shorter than the file list.
    for (const std::string& n : names)
        if (SpritePtr s = GetSprite(n)) sprites.push_back(std::move(s));
    return sprites;
}

SpritePtr Resources::MakeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->pixels = std::move(rgba);
    return sprite;
}

}  // namespace Platform
