#pragma once
#include <string>
#include <vector>

#include "gallery/InGameGalleryPersisterData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/save/IPersister.h"

namespace Pavrel::InGameGallery {

// "ingamegallery.txt": the gallery's index. The registry's save of all files
// leaves it alone; it is written after each capture and when deletions are done.
class InGameGalleryPersister : public Platform::Behaviour,
                               public Serialization::IPersister<InGameGalleryPersisterData> {
public:
    static constexpr const char* filename = "ingamegallery.txt";

    // The storage folder joined with "ingamegallery.txt".
    static std::string GetPath();

    // Loads the index; without one (or with an unreadable one, set aside) starts
    // empty and writes it at once. Keeps the serializer for Save().
    void Init(Serialization::IDataSerializer& serializer) override;
    bool Save(Serialization::IDataSerializer&) override { return true; }
    void Reset(Serialization::IDataSerializer&) override {}
    void StartPersister(Serialization::GamePersisters&) override {}

    // Writes the index; false when it could not be written (or before Init).
    bool Save();
    // Appends an entry and writes the index.
    void AddFile(std::string name, Platform::Vec2 pos);
    // The entry list itself: the views remove entries from it directly.
    std::vector<GalleryImageData>& AllImages() { return m_data.m_galleryImageData; }

    PLATFORM_NO_FIELDS()

private:
    InGameGalleryPersisterData m_data;
    Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace Pavrel::InGameGallery
