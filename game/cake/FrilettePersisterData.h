#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Game {

// The cake scenes' state for the current run of the app.
struct FrilettePersisterData {
    // the position in the second-cake sequence
    int32_t m_cake2Count = 0;
    void ResetData() { m_cake2Count = 0; }
    PLATFORM_FIELDS(FrilettePersisterData, m_cake2Count)
};

}  // namespace Pavrel::Game
