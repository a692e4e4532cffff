#pragma once
#include <string>

#include "platform/scene/Object.h"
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
    TweenWriter Writer(const TweenFadeData& /*kind*/) const override {
        return {TweenWrite::GroupFade, m_alphaGroup};
    }
    // The write itself, on a live node; nothing without an alpha group.
    static void WriteFade(Platform::Node& node, const TweenValues& values);

private:
    Platform::Ref<Platform::Node> m_alphaGroup;
};

}  // namespace Pavrel::Tween
