/*
 * Loads, keeps and writes the gallery's index through one serializer, which Init receives and
 * later saves reuse.
 */
#include "gallery/InGameGalleryPersister.h"

#include "platform/Engine.h"
#include "platform/support/Log.h"
#include "pretend/save/IDataSerializer.h"

namespace Pavrel::InGameGallery {

std::string InGameGalleryPersister::GetPath() {
    return Platform::Engine::Current().GetStorage().Path(filename).string();
}

void InGameGalleryPersister::Init(Serialization::IDataSerializer& serializer) {
    // Stored before loading, because the Save() at the end of a fresh start goes through it.
    m_dataSerializer = &serializer;
    if (std::optional<InGameGalleryPersisterData> loaded =
            serializer.Load<InGameGalleryPersisterData>(GetPath())) {
        m_data = std::move(*loaded);
        return;
    }
    Platform::Log::Info("in game gallery data doesnt exist, create new");
    m_data = InGameGalleryPersisterData();
    Save();
}

// The null check comes first, so a call before Init gives false instead of reaching for a
// serializer.
bool InGameGalleryPersister::Save() { return m_dataSerializer && m_dataSerializer->Save(m_data, GetPath()); }

void InGameGalleryPersister::AddFile(std::string name, Platform::Vec2 pos) {
    m_data.AddImage(std::move(name), pos);
    Save();
}

}  // namespace Pavrel::InGameGallery
