#pragma once
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"

namespace Pavrel {

// A sprite under an id, authored in lists.
class SpriteData {
public:
    SpriteData() = default;
    SpriteData(std::string id, Platform::SpritePtr sprite)
        : m_id(std::move(id)), m_sprite(std::move(sprite)) {}

    std::string m_id;
    Platform::SpritePtr m_sprite;
    PLATFORM_FIELDS(SpriteData, m_id, m_sprite)
};

}  // namespace Pavrel
