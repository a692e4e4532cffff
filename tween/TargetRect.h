#pragma once
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "tween/TweenTargetData.h"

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
    TweenWriter Writer(const TweenMoveData& /*kind*/) const override { return {TweenWrite::Move, m_rect}; }
    TweenWriter Writer(const TweenRotationData& /*kind*/) const override {
        return {TweenWrite::Rotation, m_rect};
    }
    TweenWriter Writer(const TweenScaleData& /*kind*/) const override { return {TweenWrite::Scale, m_rect}; }

    // The writes themselves, on a live node (the move inline: every pooled move step makes it).
    static void WriteMove(Platform::Node& node, Platform::Vec2 position) {
        node.GetRect().SetAnchoredPosition(position);
    }
    static void WriteRotation(Platform::Node& node, const TweenValues& values);
    static void WriteScale(Platform::Node& node, const TweenValues& values);

protected:
    // The node whose rect is animated; a destroyed node is left alone.
    Platform::Ref<Platform::Node> m_rect;
};

}  // namespace Pavrel::Tween
