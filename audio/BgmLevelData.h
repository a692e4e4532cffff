#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// One entry of a scene's music playlist.
struct BgmLevelData {
    BgmLevelData() = default;
    BgmLevelData(std::string name, int32_t loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)),
          m_loopCount(loopCount),
          m_isFadeOnStart(isFadeOnStart),
          m_fadeSpeed(fadeSpeed) {}

    // clip name
    std::string m_name;
    // plays handed to the voice: n >= 1 plays n times, negative repeats until
    // stopped, 0 plays nothing
    int32_t m_loopCount = 0;
    bool m_isFadeOnStart = false;
    // used as the entry's start delay, in seconds
    float m_fadeSpeed = 0.0f;
    PLATFORM_FIELDS(BgmLevelData, m_name, m_loopCount, m_isFadeOnStart, m_fadeSpeed)
};

}  // namespace Pavrel::Audio
