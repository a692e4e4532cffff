#pragma once
#include "platform/scene/Fields.h"
#include "util/RangeData.h"

namespace Pavrel {

// Duration and delay ranges of a tween segment, in seconds; shared by reference
// between records and segments, so the one-time clamping is seen by all.
class TimeData {
public:
    TimeData() = default;
    explicit TimeData(float duration) : m_duration(duration), m_delay(0.0f) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    explicit TimeData(RangeData duration) : m_duration(duration), m_delay(0.0f) {}
    TimeData(RangeData duration, RangeData delay) : m_duration(duration), m_delay(delay) {}

    RangeData m_duration;
    RangeData m_delay;
    PLATFORM_FIELDS(TimeData, m_duration, m_delay)
};

}  // namespace Pavrel
