#pragma once
#include <string>

#include "platform/Object.h"
#include "tween/TweenTargetData.h"

namespace Platform {
class Node;
}

namespace Pavrel::Tween {

// Fades a node's alpha group; the node gets one when it has none.
class TargetAlphaGroup : public ITweenTarget<TweenFadeData> {
public:
    explicit TargetAlphaGroup(Platform::Node& node);
    static bool Accepts(const Platform::Node& /*node*/, std::string* /*whyNot*/) { return true; }

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    // The group takes pointers (interactable, blocking) only while fully opaque.
    void SetTargetData(const TweenFadeData& data) override;

private:
    Platform::Ref<Platform::Node> m_alphaGroup;
};

}  // namespace Pavrel::Tween
