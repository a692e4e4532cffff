#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Fields.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

// Which saved record a tracker tests, and what it sends when the id is absent.
struct TrackerEv {
    std::string m_recordId;
    // the in-memory record instead of the game-wide one
    bool m_isTemporary = false;
    BaseSenderEv m_onNotFoundEv;
    PLATFORM_FIELDS(TrackerEv, m_recordId, m_isTemporary, m_onNotFoundEv)
};

struct TrackNumberEv : TrackerEv {
    int32_t m_threshold = 0;
    bool m_isRepeatable = false;
    BaseSenderEv m_onDoneEv;
    PLATFORM_FIELDS_BASE(TrackNumberEv, TrackerEv, m_threshold, m_isRepeatable, m_onDoneEv)
};

}  // namespace Pavrel::Pretend
