#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/SpriteSheet.h"

namespace Platform {

// The index of one sprite folder packed into atlas pages at build time:
// content/atlases/<folder>.json beside its pages <folder>-<n>.png. Each sprite
// keeps its native size; its pixels are its visible block, trimmed of clear
// borders, padded on the page by a copy of its edge so that filtering at the
// block's edge reads what the whole picture would. A block all opaque says so
// ("pixels": "opaque", or "white" when all opaque white).
struct SpriteAtlas {
    struct Page {
        // file name beside the index
        std::string file;
        int width = 0;
        int height = 0;
    };
    struct Entry {
        int page = 0;
        SheetRegion region;
        // native size
        int width = 0;
        int height = 0;
    };
    // clear pixels kept around a trimmed block and copied edge pixels around every block
    static constexpr int kPadding = 1;

    std::vector<Page> pages;
    // by sprite name within the folder ("btn_play")
    std::map<std::string, Entry> sprites;

    static std::filesystem::path IndexFile(const std::filesystem::path& contentDir, const std::string& folder);
    // None, with `error` set to one line, when the index is unreadable or names
    // a region outside its page or its sprite.
    static std::optional<SpriteAtlas> Read(const std::filesystem::path& indexFile, std::string& error);
    std::string ToJson() const;
};

}  // namespace Platform
