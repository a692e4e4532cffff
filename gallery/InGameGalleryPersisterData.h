#pragma once
#include <string>
#include <vector>

#include "gallery/GalleryImageData.h"
#include "platform/scene/Fields.h"

namespace Pavrel::InGameGallery {

// The gallery's index: its pictures in capture order, oldest first.
struct InGameGalleryPersisterData {
    InGameGalleryPersisterData() { ResetData(); }

    void ResetData() { m_galleryImageData.clear(); }
    void AddImage(std::string name, Platform::Vec2 thumbPos) {
        m_galleryImageData.emplace_back(std::move(name), thumbPos);
    }

    std::vector<GalleryImageData> m_galleryImageData;
    PLATFORM_FIELDS(InGameGalleryPersisterData, m_galleryImageData)
};

}  // namespace Pavrel::InGameGallery
