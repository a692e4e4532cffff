// The assets room: content names, sprite sheets and the resource folders they load from.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/Sprite.h"

namespace Platform {

struct SpriteAtlas;

// Sprites under content/sprites, named by their path without ".png"
// ("popsicle/stick"). A folder packed into an atlas at build time is served
// from its pages; otherwise each picture file is decoded on its own. Either way
// a sprite is made once and shared.
class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);
    ~Resources();

    const std::filesystem::path& ContentDir() const { return m_contentDir; }
    // None (with an error line) when there is no such sprite or it cannot be decoded.
    SpritePtr GetSprite(std::string_view name);
    // Decodes the pictures (atlas pages or files) of the named sprites side by
    // side on a few threads, so that a scene's pictures load in a fraction of the
    // time; names that fail are left for GetSprite to report.
    void Prefetch(const std::vector<std::string>& names);
    // Off for runs that draw nothing unless asked (headless without a
    // screenshot): pictures are then decoded only when first drawn.
    void SetDecodeAhead(bool on) { m_decodeAhead = on; }
    // One sprite of each sheet that was decoded ahead and waits for the GPU.
    std::vector<SpritePtr> DecodedAhead() const;
    // Every sprite of a folder, in name order.
    std::vector<SpritePtr> GetSpritesInFolder(std::string_view folder);
    // A sprite made at run time (decoded pictures, captures); not cached.
    static SpritePtr MakeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba);

private:
    struct Atlas;
    // The folder's atlas; none when it has none or its index is broken (said once).
    const Atlas* AtlasOf(const std::string& folder);
    SpritePtr FromAtlas(const std::string& name);

    std::filesystem::path m_contentDir;
    std::unordered_map<std::string, SpritePtr> m_sprites;
    std::unordered_map<std::string, std::unique_ptr<Atlas>> m_atlases;
    // atlas pages by file: folders whose sprites share a page share its sheet (one texture)
    std::unordered_map<std::string, std::shared_ptr<SpriteSheet>> m_pages;
    bool m_decodeAhead = true;
};

}  // namespace Platform
