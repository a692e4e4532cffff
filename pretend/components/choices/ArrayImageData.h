#pragma once
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "util/SpriteData.h"

namespace Pavrel::Pretend {

// One key of an array's table and its values, in frame order.
struct ArrayImageData {
    std::string m_id;
    std::vector<SpriteData> m_valueData;
    PLATFORM_FIELDS(ArrayImageData, m_id, m_valueData)
};

}  // namespace Pavrel::Pretend
