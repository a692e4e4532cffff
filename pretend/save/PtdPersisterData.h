#pragma once
#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "pretend/save/SaveObjectData.h"
#include "pretend/save/SceneData.h"

namespace Pavrel::Pretend {

// The content of "ptddata.txt", its keys in this order.
struct PtdPersisterData {
    // Zero values (volumes 0, no scenes, empty records without ids): what a file
    // that lacks a key leaves. A new game starts from CreateDefault().
    PtdPersisterData();
    // Both volumes 1, no scenes, empty records "rec" and "processed_rec".
    static PtdPersisterData CreateDefault();

    // Forgets every scene and both records.
    void ResetData();
    // A file may hold null where a record belongs: such a record becomes an empty
    // one and null entries of the lists are dropped, so that no record is ever none.
    void DropNulls();

    bool m_stopRateGame = false;
    // 0..1
    float m_soundVolume = 0.0f;
    // 0..1
    float m_bgmVolume = 0.0f;
    // in order of first visit
    std::vector<std::shared_ptr<SceneData>> m_sceneData;
    std::shared_ptr<SaveObjectData> m_records;
    std::shared_ptr<SaveObjectData> m_processedRecords;
    PLATFORM_FIELDS(PtdPersisterData, m_stopRateGame, m_soundVolume, m_bgmVolume, m_sceneData, m_records,
                    m_processedRecords)
};

}  // namespace Pavrel::Pretend
