/*
 * Builds and repairs the save data's starting states, keeping both record pointers non-null.
 */
#include "pretend/save/PtdPersisterData.h"

#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

PtdPersisterData::PtdPersisterData()
    : m_records(std::make_shared<SaveObjectData>()), m_processedRecords(std::make_shared<SaveObjectData>()) {}

PtdPersisterData PtdPersisterData::CreateDefault() {
    PtdPersisterData data;
    data.m_soundVolume = 1.0f;
    data.m_bgmVolume = 1.0f;
    data.ResetData();
    return data;
}

void PtdPersisterData::ResetData() {
    m_sceneData.clear();
    // New objects, not cleared ones: a pointer taken earlier keeps the old record, whose changes
    // are no longer saved. Volumes and m_stopRateGame stay.
    m_records = std::make_shared<SaveObjectData>(SaveKeys::Record);
    m_processedRecords = std::make_shared<SaveObjectData>(SaveKeys::ProcessedRecord);
}

void PtdPersisterData::DropNulls() {
    std::erase(m_sceneData, nullptr);
    // Null scenes must be gone already, since this dereferences what remains.
    for (const auto& scene : m_sceneData) std::erase(scene->m_saveables, nullptr);
    if (!m_records) m_records = std::make_shared<SaveObjectData>();
    if (!m_processedRecords) m_processedRecords = std::make_shared<SaveObjectData>();
}

}  // namespace Pavrel::Pretend
