#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Pavrel::Pretend {

// An authored touch area sized from a reference image, at least
// Constants::TapAreaThreshold per side.
struct ResizeableImage {
    // The target takes the reference's size, each side raised to at least the
    // threshold; nothing happens while either image is missing.
    void Resize() const;

    Platform::Ref<Platform::Node> m_reference;
    Platform::Ref<Platform::Node> m_target;
    PLATFORM_FIELDS(ResizeableImage, m_reference, m_target)
};

}  // namespace Pavrel::Pretend
