#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// A sound request authored inside the components that play sounds.
struct SfxData {
    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

    // clip name; an empty name plays nothing
    std::string m_sfxName;
    // extra repetitions after the first play: 0 plays once, n plays n + 1 times,
    // a negative value repeats until stopped
    int32_t m_loopCount = 0;
    // every play starts silent and fades in
    bool m_isFadeOnPlay = false;
    // seconds before the first play
    float m_delay = 0.0f;
    // do not start while a voice already plays this name
    bool m_shouldUnique = false;
    // stop this name instead of playing it
    bool m_shouldStop = false;
    PLATFORM_FIELDS(SfxData, m_sfxName, m_loopCount, m_isFadeOnPlay, m_delay, m_shouldUnique, m_shouldStop)
};

}  // namespace Pavrel::Audio
