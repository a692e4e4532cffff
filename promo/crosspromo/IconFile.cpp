/*
 * Turns the address of an advertised app's icon into a name inside the icon folder and reads the
 * stored picture back as a sprite. LoadSprite relies on RelativePath, which relies on FileName, so
 * an address without an acceptable name ends in nullptr before storage is touched.
 */
#include "promo/crosspromo/IconFile.h"

#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/storage/Storage.h"

namespace CrossPromo {
namespace {

// A name that stays one file of the icon folder: no separator, not "." or "..",
// no NUL or other control character, not overlong.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > IconFile::kMaxNameLength || name == "." || name == "..") return false;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would count
        // as below 0x20 and UTF-8 names would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> IconFile::FileName(std::string_view img) {
    std::string address(img);
    constexpr std::string_view kRaw = "?raw=1";
    // Each search starts again from the front, so a marker formed by a removal goes too:
    // "?ra?raw=1w=1" becomes "?raw=1", then "".
    for (size_t at; (at = address.find(kRaw)) != std::string::npos;) address.erase(at, kRaw.size());
    const size_t slash = address.find_last_of('/');
    const std::string_view segment =
        slash == std::string::npos ? std::string_view(address) : std::string_view(address).substr(slash + 1);
    // An address ending in '/' gives an empty segment, which is refused here.
    if (!IsSafeName(segment)) return std::nullopt;
    return std::string(segment);
}

std::optional<std::string> IconFile::RelativePath(std::string_view img) {
    std::optional<std::string> name = FileName(img);
    if (!name) return std::nullopt;
    return std::string(kFolder) + "/" + *name;
}

Platform::SpritePtr IconFile::LoadSprite(const Platform::Storage& storage, std::string_view img) {
    const std::optional<std::string> path = RelativePath(img);
    if (!path || !storage.Exists(*path)) return nullptr;
    const std::optional<std::vector<uint8_t>> bytes = storage.ReadBytes(*path);
    if (!bytes || bytes->size() > kMaxBytes) return nullptr;
    std::optional<Platform::PngImage> picture =
        Platform::DecodePng(bytes->data(), bytes->size(), nullptr, kMaxSide);
    if (!picture) return nullptr;
    return Platform::Resources::MakeSprite(*path, picture->width, picture->height, std::move(picture->rgba));
}

}  // namespace CrossPromo
