#pragma once
#include "platform/assets/Sprite.h"
#include "platform/scene/Fields.h"

namespace Pavrel::Tween {

// One clip of a frame animation.
class SpriteAnimData {
public:
    Platform::SpritePtr m_sprite;
    // seconds the clip is shown
    float m_duration = 0.0f;
    // above 0: the image takes the sprite's natural size, fitted so that its larger
    // side is at most this
    float m_maxSize = 0.0f;
    PLATFORM_FIELDS(SpriteAnimData, m_sprite, m_duration, m_maxSize)
};

}  // namespace Pavrel::Tween
