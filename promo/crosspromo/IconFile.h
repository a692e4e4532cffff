#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Sprite.h"

namespace Platform {
class Storage;
}

namespace CrossPromo {

// Where an icon picture lives in the storage folder.
class IconFile {
public:
    static constexpr const char* kFolder = "crosspromo";
    // longest file name taken from a feed
    static constexpr size_t kMaxNameLength = 128;
    // the largest icon picture taken, in bytes and pixels per side
    static constexpr size_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxSide = 1024;

    // The file name of a picture address: its last path segment with every
    // "?raw=1" removed, kept as it is written. The address comes from the
    // network: none for a name that could reach out of the icon folder (a
    // separator, "." or "..", NUL or another control character) or is overlong.
    static std::optional<std::string> FileName(std::string_view img);
    // "crosspromo/<file name>"; none as for FileName.
    static std::optional<std::string> RelativePath(std::string_view img);
    // The stored picture of `img` as a sprite; none when there is no sane one.
    static Platform::SpritePtr LoadSprite(const Platform::Storage& storage, std::string_view img);
};

}  // namespace CrossPromo
