#pragma once
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::Game {

// A greeting sound of the menu: played once after its delay.
struct MenuStartSfx {
    std::string m_sfxName;
    // seconds
    float m_delay = 0.0f;
    PLATFORM_FIELDS(MenuStartSfx, m_sfxName, m_delay)
};

}  // namespace Pavrel::Game
