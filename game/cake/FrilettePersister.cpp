/*
 * Creates the in-memory record on first need, in Init or Data, and keeps an existing one, so a
 * repeated Init does not lose the step.
 */
#include "game/cake/FrilettePersister.h"

#include "platform/support/Log.h"

namespace Pavrel::Game {

void FrilettePersister::Init(Serialization::IDataSerializer& /*serializer*/) {
    if (m_data) return;
    Platform::Log::Info("frilette data doesnt exist, create new");
    m_data.emplace();
}

FrilettePersisterData& FrilettePersister::Data() {
    if (!m_data) m_data.emplace();
    return *m_data;
}

}  // namespace Pavrel::Game
