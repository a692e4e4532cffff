/*
 * Holds the pointer to the current library, with a fallback that keeps nothing, and the check a
 * picture passes before it is stored. The check runs permission first, then the name, then the
 * decoding and the PNG header; the first failure logs its line and ends it.
 */
#include "platform/device/PhotoLibrary.h"

#include "platform/device/NullPhotoLibrary.h"
#include "platform/device/PermissionService.h"
#include "platform/formats/Base64.h"
#include "platform/formats/Png.h"
#include "platform/support/Log.h"

namespace Platform {
namespace {
PhotoLibrary* s_current = nullptr;
}  // namespace

PhotoLibrary& PhotoLibrary::Current() {
    static NullPhotoLibrary fallback;
    return s_current ? *s_current : fallback;
}

void PhotoLibrary::SetCurrent(PhotoLibrary* library) { s_current = library; }

bool PhotoLibrary::IsPlainPngName(std::string_view fileName) {
    // ".png" alone is refused for its length, while "a.png" passes.
    if (fileName.size() <= 4 || !fileName.ends_with(".png")) return false;
    // The length 3 is spelled out because the set itself contains a NUL, where a plain C string
    // would end.
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::vector<uint8_t>> PhotoLibrary::CheckedPicture(std::string_view base64Png,
                                                                 const std::string& fileName) {
    if (!PermissionService::Current().Has(PermissionService::kStorage)) {
        // the refusal itself has already been said, once, by the permission service
        Log::Info("no storage permission: " + fileName + " is not saved");
        return std::nullopt;
    }
    if (!IsPlainPngName(fileName)) {
        Log::Error("refused to save a picture as \"" + fileName + "\": not a plain .png file name");
        return std::nullopt;
    }
    auto bytes = Base64Decode(base64Png);
    if (!bytes || !LooksLikePng(*bytes)) {
        Log::Error("refused to save " + fileName + ": the picture is not a PNG");
        return std::nullopt;
    }
    return bytes;
}

bool PhotoLibrary::LooksLikePng(const std::vector<uint8_t>& bytes) {
    return PngSize(bytes.data(), bytes.size()).has_value();
}

}  // namespace Platform
