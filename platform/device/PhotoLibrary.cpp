#include "platform/device/PhotoLibrary.h"

#include "platform/device/NullPhotoLibrary.h"
#include "platform/formats/Png.h"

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
    if (fileName.size() <= 4 || !fileName.ends_with(".png")) return false;
    return fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool PhotoLibrary::LooksLikePng(const std::vector<uint8_t>& bytes) {
    return PngSize(bytes.data(), bytes.size()).has_value();
}

}  // namespace Platform
