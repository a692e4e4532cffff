#pragma once
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// A tween of the receiving object's tween chain, to play or to stop.
struct TweenableData {
    std::string m_tweenId;
    // stop and remove the tween instead of playing it
    bool m_shouldStop = false;
    PLATFORM_FIELDS(TweenableData, m_tweenId, m_shouldStop)
};

}  // namespace Pavrel::Pretend
