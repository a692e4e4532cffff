#pragma once
#include <optional>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/controllers/AnchorType.h"
#include "pretend/controllers/ColliderData.h"

namespace Pavrel::Pretend {

// An area created when the scene starts, sized from a reference rect.
struct RuntimeColliderData {
    // A new centred node named m_id under m_parent, of the reference's size times
    // m_sizeMultiplier, at the top, bottom or centre of the reference's height.
    // None, after an error line, when the reference or the parent is missing.
    std::optional<ColliderData> Generate() const;

    Platform::Ref<Platform::Node> m_reference;
    Platform::Ref<Platform::Node> m_parent;
    std::string m_id;
    Platform::Vec2 m_sizeMultiplier{1.0f, 1.0f};
    AnchorType m_anchor = AnchorType::Center;
    PLATFORM_FIELDS(RuntimeColliderData, m_reference, m_parent, m_id, m_sizeMultiplier, m_anchor)
};

}  // namespace Pavrel::Pretend
