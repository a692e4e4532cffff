/*
 * Keeps the saved state of the scenes in memory and moves it to and from one file through the
 * serializer it is given. Records are handed out as shared pointers, so callers edit the state in
 * place, and it reaches the file only through Save. Objects can be read or stored only after
 * SetSceneData has selected a scene.
 */
#include "pretend/save/PtdPersister.h"

#include "core/StringExt.h"
#include "platform/Engine.h"
#include "platform/support/Log.h"
#include "pretend/save/IDataSerializer.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

void PtdPersister::Init(Serialization::IDataSerializer& serializer) {
    // The old selection belongs to the data replaced below; if kept, it would collect records that
    // Save does not write.
    m_curSceneData.reset();
    if (std::optional<PtdPersisterData> loaded = serializer.Load<PtdPersisterData>(GetPath())) {
        m_data = std::move(*loaded);
        // Must come before any lookup: the searches below dereference each entry without a null
        // check.
        m_data.DropNulls();
        m_data.KeepVolumesInRange(GetPath());
    } else {
        Platform::Log::Info("ptd data doesnt exist, create new");
        m_data = PtdPersisterData::CreateDefault();
        Save(serializer);
    }
    FlushTempRecord();
}

bool PtdPersister::Save(Serialization::IDataSerializer& serializer) {
    return serializer.Save(m_data, GetPath());
}

std::string PtdPersister::GetPath() {
    return Platform::Engine::Current().GetStorage().Path(kFileName).string();
}

void PtdPersister::SetSceneData(std::string_view id) {
    // Searched from the back, so the newest of several equal ids wins.
    for (auto it = m_data.m_sceneData.rbegin(); it != m_data.m_sceneData.rend(); ++it)
        if (StringExt::IsEqual((*it)->m_sceneId, id)) {
            m_curSceneData = *it;
            return;
        }
    m_curSceneData = std::make_shared<SceneData>(std::string(id));
    m_data.m_sceneData.push_back(m_curSceneData);
}

std::shared_ptr<SaveObjectData> PtdPersister::GetObjectData(std::string_view id) const {
    if (!m_curSceneData) return nullptr;
    for (const auto& saved : m_curSceneData->m_saveables)
        if (StringExt::IsEqual(saved->id, id)) return saved;
    return nullptr;
}

void PtdPersister::ClearSaveables() {
    if (m_curSceneData) m_curSceneData->m_saveables.clear();
}

void PtdPersister::SetObjectData(std::shared_ptr<SaveObjectData> data) {
    if (!data) return;
    if (!m_curSceneData) {
        Platform::Log::Error("saved object " + data->id + " is not kept: no scene is selected");
        return;
    }
    m_curSceneData->m_saveables.push_back(std::move(data));
}

void PtdPersister::FlushTempRecord() { m_temp = std::make_shared<SaveObjectData>(SaveKeys::Temp); }

void PtdPersister::FlushSaveObjects() {
    m_data.ResetData();
    if (!m_curSceneData) return;
    const std::string id = m_curSceneData->m_sceneId;
    // ResetData has emptied the list, so this finds no match and appends an empty scene with the
    // same id.
    SetSceneData(id);
}

}  // namespace Pavrel::Pretend
