#include "tween/TargetImage.h"

#include "platform/Node.h"
#include "util/ImageExtensions.h"

namespace Pavrel::Tween {

bool TargetImage::Accepts(const Platform::Node& node, std::string* whyNot) {
    if (node.image) return true;
    if (whyNot) *whyNot = "the node has no image";
    return false;
}

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    Platform::Node* n = m_rect.Get();
    data.TargetData = n && n->image ? TweenValues{ImageExtensions::Alpha(*n->image)} : TweenValues();
    return data;
}

void TargetImage::SetTargetData(const TweenFadeData& data) {
    if (Platform::Node* n = m_rect.Get(); n && n->image && !data.TargetData.empty())
        ImageExtensions::SetAlpha(*n->image, data.TargetData[0]);
}

TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    Platform::Node* n = m_rect.Get();
    data.TargetData = n && n->image ? TweenValues(n->image->color) : TweenValues();
    return data;
}

void TargetImage::SetTargetData(const TweenColorData& data) {
    if (Platform::Node* n = m_rect.Get(); n && n->image)
        ImageExtensions::SetColor(*n->image, data.TargetData.Span());
}

}  // namespace Pavrel::Tween
