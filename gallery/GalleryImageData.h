#pragma once
#include <string>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"

namespace Pavrel::InGameGallery {

// One picture of the gallery's index.
struct GalleryImageData {
    GalleryImageData() = default;
    GalleryImageData(std::string fileName, Platform::Vec2 pos)
        : m_fileName(std::move(fileName)), m_thumbPos(pos) {}

    // the file's name inside the gallery folder
    std::string m_fileName;
    // where the picture sits inside a gallery slot
    Platform::Vec2 m_thumbPos{};
    PLATFORM_FIELDS(GalleryImageData, m_fileName, m_thumbPos)
};

}  // namespace Pavrel::InGameGallery
