#pragma once
#include <string>

#include "platform/Object.h"
#include "tween/TweenTargetData.h"

namespace Platform {
class Node;
}

namespace Pavrel::Tween {

// Move, rotation and scale on a node's rect.
class TargetRect : public ITweenTarget<TweenMoveData>,
                   public ITweenTarget<TweenRotationData>,
                   public ITweenTarget<TweenScaleData> {
public:
    explicit TargetRect(Platform::Node& node) : m_rect(&node) {}
    // Every node has a rect.
    static bool Accepts(const Platform::Node& /*node*/, std::string* /*whyNot*/) { return true; }

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    // World degrees 0..360, whole.
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    // The depth scale becomes 0; NaN values are ignored.
    void SetTargetData(const TweenScaleData& data) override;

protected:
    // The node whose rect is animated; a destroyed node is left alone.
    Platform::Ref<Platform::Node> m_rect;
};

}  // namespace Pavrel::Tween
