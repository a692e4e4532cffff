#pragma once
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::UI {

struct ViewData {
    ViewData() = default;
    ViewData(std::string id, bool isDefault) : m_viewId(std::move(id)), m_isDefault(isDefault) {}

    // unique among the scene's views
    std::string m_viewId;
    // shown when the scene starts
    bool m_isDefault = false;
    PLATFORM_FIELDS(ViewData, m_viewId, m_isDefault)
};

}  // namespace Pavrel::UI
