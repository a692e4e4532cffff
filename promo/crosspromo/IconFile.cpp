#include "promo/crosspromo/IconFile.h"

#include "platform/assets/Resources.h"
#include "platform/formats/Png.h"
#include "platform/storage/Storage.h"

namespace CrossPromo {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += char(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > IconFile::kMaxNameLength || name.front() == '.') return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> IconFile::FileName(std::string_view img) {
    std::string address(img);
    constexpr std::string_view kRaw = "?raw=1";
    for (size_t at; (at = address.find(kRaw)) != std::string::npos;) address.erase(at, kRaw.size());
    const size_t slash = address.find_last_of('/');
    const std::string_view segment =
        slash == std::string::npos ? std::string_view(address) : std::string_view(address).substr(slash + 1);
    std::optional<std::string> name = PercentDecoded(segment);
    if (!name || !IsPlainName(*name)) return std::nullopt;
    return name;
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
