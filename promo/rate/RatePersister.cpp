/*
 * Loads the rate prompt's state when the persister is initialised and hands it to the serializer
 * on each save.
 */
#include "promo/rate/RatePersister.h"

#include "platform/support/Log.h"
#include "pretend/save/IDataSerializer.h"

namespace RateGameSystem {

void RatePersister::Init(Pavrel::Serialization::IDataSerializer& serializer) {
    if (std::optional<RatePersisterData> loaded = serializer.Load<RatePersisterData>(kFileName)) {
        m_data = *loaded;
        return;
    }
    Platform::Log::Info("ptd data doesnt exist, create new");
    // Drops any values already held, so the new file starts with count 0 and no answer.
    m_data = {};
    Save(serializer);
}

bool RatePersister::Save(Pavrel::Serialization::IDataSerializer& serializer) {
    return serializer.Save(m_data, kFileName);
}

}  // namespace RateGameSystem
