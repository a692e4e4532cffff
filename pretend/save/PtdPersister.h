#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/save/IPersister.h"
#include "pretend/save/PtdPersisterData.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

// The persister of the pretend toolkit: "ptddata.txt" with every pretend scene's
// saved objects, the game-wide records and the two volumes; plus a record that
// lives only in memory for the current run.
class PtdPersister : public Platform::Behaviour, public Serialization::IPersister<PtdPersisterData> {
public:
    static constexpr const char* kFileName = "ptddata.txt";

    // Loads the file; without one (or with an unreadable one, set aside by the
    // serializer) starts from the defaults and writes them at once.
    void Init(Serialization::IDataSerializer& serializer) override;
    bool Save(Serialization::IDataSerializer& serializer) override;
    void Reset(Serialization::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Serialization::GamePersisters& /*persisters*/) override {}

    // The storage folder joined with "ptddata.txt".
    static std::string GetPath();

    float SoundVolume() const { return m_data.m_soundVolume; }
    void SetSoundVolume(float volume) { m_data.m_soundVolume = volume; }
    float BGMVolume() const { return m_data.m_bgmVolume; }
    void SetBGMVolume(float volume) { m_data.m_bgmVolume = volume; }
    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }

    // Selects the stored scene with this id (the last, when several have it), or a
    // new empty one appended to the scenes.
    void SetSceneData(std::string_view id);
    // The selected scene's first saved object with this id; none when there is none
    // or no scene is selected.
    std::shared_ptr<SaveObjectData> GetObjectData(std::string_view id) const;
    void ClearSaveables();
    // Appends the record (shared, not copied) to the selected scene.
    void SetObjectData(std::shared_ptr<SaveObjectData> data);

    const std::shared_ptr<SaveObjectData>& GetRecord() const { return m_data.m_records; }
    const std::shared_ptr<SaveObjectData>& GetProcessedRecord() const { return m_data.m_processedRecords; }
    const std::shared_ptr<SaveObjectData>& GetTemp() const { return m_temp; }
    // A new empty in-memory record.
    void FlushTempRecord();
    // Forgets every scene's state and both records; a selected scene is selected
    // afresh, so that what it saves next is kept.
    void FlushSaveObjects();

    const PtdPersisterData& GetData() const { return m_data; }
    const std::shared_ptr<SceneData>& GetCurSceneData() const { return m_curSceneData; }

    PLATFORM_NO_FIELDS()

private:
    PtdPersisterData m_data;
    std::shared_ptr<SceneData> m_curSceneData;
    std::shared_ptr<SaveObjectData> m_temp = std::make_shared<SaveObjectData>(SaveKeys::Temp);
};

}  // namespace Pavrel::Pretend
