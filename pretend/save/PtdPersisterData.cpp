/*
 * Builds, resets and repairs the saved state. The constructor gives what a sparse file falls back
 * to, CreateDefault what a new game starts with, and the other two methods mend data that has just
 * been read.
 */
#include "pretend/save/PtdPersisterData.h"

#include <utility>

#include "platform/support/Log.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

PtdPersisterData::PtdPersisterData()
    : m_records(std::make_shared<SaveObjectData>()), m_processedRecords(std::make_shared<SaveObjectData>()) {}

PtdPersisterData PtdPersisterData::CreateDefault() {
    PtdPersisterData data;
    // The constructor leaves both record ids empty; this gives them their names.
    data.ResetData();
    return data;
}

void PtdPersisterData::ResetData() {
    m_sceneData.clear();
    m_records = std::make_shared<SaveObjectData>(SaveKeys::Record);
    m_processedRecords = std::make_shared<SaveObjectData>(SaveKeys::ProcessedRecord);
}

void PtdPersisterData::DropNulls() {
    std::erase(m_sceneData, nullptr);
    // Relies on the line above, as a null scene would be dereferenced here.
    for (const auto& scene : m_sceneData) std::erase(scene->m_saveables, nullptr);
    if (!m_records) m_records = std::make_shared<SaveObjectData>();
    if (!m_processedRecords) m_processedRecords = std::make_shared<SaveObjectData>();
}

void PtdPersisterData::KeepVolumesInRange(const std::string& path) {
    for (auto [name, volume] : {std::pair{"m_soundVolume", &m_soundVolume}, std::pair{"m_bgmVolume", &m_bgmVolume}})
        if (!(*volume >= 0.0f && *volume <= 1.0f)) {
            Platform::Log::Error("save file " + path + ": " + name + ": number out of range; the default is kept");
            *volume = kDefaultVolume;
        }
}

}  // namespace Pavrel::Pretend
