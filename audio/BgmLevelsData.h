#pragma once
#include <vector>

#include "audio/BgmLevelData.h"
#include "platform/scene/Fields.h"

namespace Pavrel::Audio {

// The music playlist of one scene.
struct BgmLevelsData {
    std::vector<BgmLevelData> m_bgmLevels;
    PLATFORM_FIELDS(BgmLevelsData, m_bgmLevels)
};

}  // namespace Pavrel::Audio
