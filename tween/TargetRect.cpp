/*
 * Connects move, rotation and scale tweens to a node's rect, turning its properties into value
 * arrays and back. Each call resolves the node reference first: a read from a destroyed node gives
 * an empty array, and a write to one does nothing. Rotation and scale setters pass through static
 * writes that take a live node.
 */
#include "tween/TargetRect.h"

#include "platform/scene/Node.h"
#include "util/RectExtensions.h"

namespace Pavrel::Tween {

TweenMoveData& TargetRect::GetTargetData(TweenMoveData& data) {
    Platform::Node* n = m_rect.Get();
    data.TargetData = n ? TweenValues(n->GetRect().AnchoredPosition()) : TweenValues();
    return data;
}

void TargetRect::SetTargetData(const TweenMoveData& data) {
    // A position needs both x and y, so the length is tested before ToVec2; a shorter array leaves
    // the rect where it is.
    if (Platform::Node* n = m_rect.Get(); n && data.TargetData.size() >= 2)
        WriteMove(*n, data.TargetData.ToVec2());
}

TweenRotationData& TargetRect::GetTargetData(TweenRotationData& data) {
    Platform::Node* n = m_rect.Get();
    // The braces make an array of one angle, where position and scale give two values.
    data.TargetData = n ? TweenValues{RectExtensions::Rotation(n->GetRect())} : TweenValues();
    return data;
}

void TargetRect::SetTargetData(const TweenRotationData& data) {
    if (Platform::Node* n = m_rect.Get()) WriteRotation(*n, data.TargetData);
}

void TargetRect::WriteRotation(Platform::Node& node, const TweenValues& values) {
    RectExtensions::SetRotation(node.GetRect(), values.Span());
}

TweenScaleData& TargetRect::GetTargetData(TweenScaleData& data) {
    Platform::Node* n = m_rect.Get();
    data.TargetData = n ? TweenValues(RectExtensions::Scale(n->GetRect())) : TweenValues();
    return data;
}

void TargetRect::SetTargetData(const TweenScaleData& data) {
    if (Platform::Node* n = m_rect.Get()) WriteScale(*n, data.TargetData);
}

void TargetRect::WriteScale(Platform::Node& node, const TweenValues& values) {
    RectExtensions::SetScale(node.GetRect(), values.Span());
}

}  // namespace Pavrel::Tween
