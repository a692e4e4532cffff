/*
 * Bundles an image's sprite name and placement into one copyable value that is also declared as
 * fields.
 */
#pragma once
#include <string>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"

namespace Pavrel {

// What an image shows and where: sprite name, anchored position, size, degrees.
struct ImageData {
    ImageData() = default;
    ImageData(std::string spriteName, Platform::Vec2 pos, Platform::Vec2 size, float rot)
        : m_spriteName(std::move(spriteName)), m_pos(pos), m_size(size), m_rotation(rot) {}
    // Takes the placement from other but not its sprite name, so a different sprite can be shown
    // in the same place.
    ImageData(std::string spriteName, const ImageData& other)
        : ImageData(std::move(spriteName), other.m_pos, other.m_size, other.m_rotation) {}

    std::string m_spriteName;
    Platform::Vec2 m_pos{};
    Platform::Vec2 m_size{};
    float m_rotation = 0.0f;
    PLATFORM_FIELDS(ImageData, m_spriteName, m_pos, m_size, m_rotation)
};

}  // namespace Pavrel
