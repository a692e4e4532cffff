#pragma once
#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Pavrel::Tween {

// What every authored tween carries: its id, and optionally another node to animate.
class TweenCommonData {
public:
    // m_otherTarget while it is set and still exists, else `node`.
    Platform::Node& GetTweenObject(Platform::Node& node) const {
        Platform::Node* other = m_otherTarget.Get();
        return other ? *other : node;
    }

    std::string m_id;
    Platform::Ref<Platform::Node> m_otherTarget;
    PLATFORM_FIELDS(TweenCommonData, m_id, m_otherTarget)
};

}  // namespace Pavrel::Tween
