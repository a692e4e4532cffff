#pragma once
#include <cstdint>
#include <optional>

#include "game/cake/FrilettePersisterData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/save/IPersister.h"

namespace Pavrel::Game {

// Holds the second-cake step in the persister registry. It has no file: the
// step lives in memory and starts at 0 on every start of the app.
class FrilettePersister : public Platform::Behaviour,
                          public Serialization::IPersister<FrilettePersisterData> {
public:
    void Init(Serialization::IDataSerializer& serializer) override;
    bool Save(Serialization::IDataSerializer& /*serializer*/) override { return true; }
    void Reset(Serialization::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Serialization::GamePersisters& /*persisters*/) override {}

    void AddCake2Count() { ++Data().m_cake2Count; }
    int32_t GetCake2Count() { return Data().m_cake2Count; }
    void SetCake2Count(int32_t count) { Data().m_cake2Count = count; }
    void ResetCake2Count() { Data().ResetData(); }
    void FlushSaveObjects() { Data().ResetData(); }

    PLATFORM_NO_FIELDS()

private:
    // the record, created on first use when Init has not run
    FrilettePersisterData& Data();

    std::optional<FrilettePersisterData> m_data;
};

}  // namespace Pavrel::Game
