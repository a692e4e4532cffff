#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/save/SaveObjectData.h"
#include "pretend/save/SceneData.h"

namespace Pavrel::Pretend {

// The content of "ptddata.txt", its keys in this order.
struct PtdPersisterData {
    // What a file that lacks a key leaves: both volumes 1 as in a new game (a
    // silent game is never a default), otherwise zero values (no scenes, empty
    // records without ids). A new game starts from CreateDefault().
    PtdPersisterData();
    // Both volumes 1, no scenes, empty records "rec" and "processed_rec".
    static PtdPersisterData CreateDefault();

    // Forgets every scene and both records.
    void ResetData();
    // A file may hold null where a record belongs: such a record becomes an empty
    // one and null entries of the lists are dropped, so that no record is ever none.
    void DropNulls();
    // A volume outside 0..1 is an error line naming the file and the default instead.
    void KeepVolumesInRange(const std::string& path);

    bool m_stopRateGame = false;
    static constexpr float kDefaultVolume = 1.0f;
    // 0..1
    float m_soundVolume = kDefaultVolume;
    // 0..1
    float m_bgmVolume = kDefaultVolume;
    // in order of first visit
    std::vector<std::shared_ptr<SceneData>> m_sceneData;
    std::shared_ptr<SaveObjectData> m_records;
    std::shared_ptr<SaveObjectData> m_processedRecords;
    PLATFORM_FIELDS(PtdPersisterData, m_stopRateGame, m_soundVolume, m_bgmVolume, m_sceneData, m_records,
                    m_processedRecords)
};

}  // namespace Pavrel::Pretend
