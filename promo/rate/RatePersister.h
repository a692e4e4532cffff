/*
 * Holds the rate prompt's counter and answered flag in memory between Init, which loads them, and
 * Save, which writes them. RateGameManager reads and changes them through the accessors. The
 * setters touch memory only, so a change outlasts the run only after a later Save.
 */
#pragma once
#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/save/IPersister.h"
#include "promo/rate/RatePersisterData.h"

namespace RateGameSystem {

// The rate prompt's state in "ratedata.txt".
class RatePersister : public Platform::Behaviour,
                      public Pavrel::Serialization::IPersister<RatePersisterData> {
public:
    static constexpr const char* kFileName = "ratedata.txt";

    // Loads the file; without one writes the defaults at once.
    void Init(Pavrel::Serialization::IDataSerializer& serializer) override;
    bool Save(Pavrel::Serialization::IDataSerializer& serializer) override;
    // Does nothing, so a reset keeps both the counter and the answer.
    void Reset(Pavrel::Serialization::IDataSerializer& /*serializer*/) override {}
    void StartPersister(Pavrel::Serialization::GamePersisters& /*persisters*/) override {}

    int32_t RateGameCount() const { return m_data.m_counter; }
    void SetRateGameCount(int32_t count) { m_data.m_counter = count; }
    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool stop) { m_data.m_stopRateGame = stop; }

    // The state comes from the file, so no scene fields are declared.
    PLATFORM_NO_FIELDS()

private:
    RatePersisterData m_data;
};

}  // namespace RateGameSystem
