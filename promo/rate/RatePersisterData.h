#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace RateGameSystem {

// The content of "ratedata.txt", keys in this order.
struct RatePersisterData {
    // the player answered: never ask again
    bool m_stopRateGame = false;
    // counted events since the prompt last showed
    int32_t m_counter = 0;
    PLATFORM_FIELDS(RatePersisterData, m_stopRateGame, m_counter)
};

}  // namespace RateGameSystem
