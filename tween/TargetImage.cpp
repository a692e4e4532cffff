/*
 * Connects fade and colour tweens to a node's image. Reads give one value for alpha or the whole
 * colour, and an empty array once the node or its image is gone. The setters find the live node
 * and hand over to static writes that need only a node and values.
 */
#include "tween/TargetImage.h"

#include "platform/scene/Node.h"
#include "util/ImageExtensions.h"

namespace Pavrel::Tween {

bool TargetImage::Accepts(const Platform::Node& node, std::string* whyNot) {
    if (node.image) return true;
    // The reason is optional: a caller that only wants the answer passes null.
    if (whyNot) *whyNot = "the node has no image";
    return false;
}

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    Platform::Node* n = m_rect.Get();
    data.TargetData = n && n->image ? TweenValues{ImageExtensions::Alpha(*n->image)} : TweenValues();
    return data;
}

void TargetImage::SetTargetData(const TweenFadeData& data) {
    if (Platform::Node* n = m_rect.Get()) WriteFade(*n, data.TargetData);
}

void TargetImage::WriteFade(Platform::Node& node, const TweenValues& values) {
    // The empty check must come before values[0] is read.
    if (node.image && !values.empty()) ImageExtensions::SetAlpha(*node.image, values[0]);
}

TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    Platform::Node* n = m_rect.Get();
    data.TargetData = n && n->image ? TweenValues(n->image->color) : TweenValues();
    return data;
}

void TargetImage::SetTargetData(const TweenColorData& data) {
    if (Platform::Node* n = m_rect.Get()) WriteColor(*n, data.TargetData);
}

void TargetImage::WriteColor(Platform::Node& node, const TweenValues& values) {
    // Needs no empty check: the values are passed as a span, and components without a value keep
    // theirs.
    if (node.image) ImageExtensions::SetColor(*node.image, values.Span());
}

}  // namespace Pavrel::Tween
