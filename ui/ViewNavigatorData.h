#pragma once
#include <string>

#include "audio/SfxData.h"
#include "platform/scene/Fields.h"

namespace Pavrel::UI {

// Which view to switch, which way, and the sound of a switch that happens.
struct ViewNavigatorData {
    ViewNavigatorData() = default;
    ViewNavigatorData(std::string id, bool flag, Audio::SfxData sfx)
        : m_viewId(std::move(id)), m_flag(flag), m_sfx(std::move(sfx)) {}

    std::string m_viewId;
    // true shows the view, false hides it
    bool m_flag = false;
    Audio::SfxData m_sfx;
    PLATFORM_FIELDS(ViewNavigatorData, m_viewId, m_flag, m_sfx)
};

}  // namespace Pavrel::UI
