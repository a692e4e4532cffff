#include "tween/TargetAlphaGroup.h"

#include "platform/Node.h"

namespace Pavrel::Tween {

TargetAlphaGroup::TargetAlphaGroup(Platform::Node& node) : m_alphaGroup(&node) {
    if (!node.alphaGroup) node.alphaGroup.emplace();
}

TweenFadeData& TargetAlphaGroup::GetTargetData(TweenFadeData& data) {
    Platform::Node* n = m_alphaGroup.Get();
    data.TargetData = n && n->alphaGroup ? TweenValues{n->alphaGroup->alpha} : TweenValues();
    return data;
}

void TargetAlphaGroup::SetTargetData(const TweenFadeData& data) {
    Platform::Node* n = m_alphaGroup.Get();
    if (!n || !n->alphaGroup || data.TargetData.empty()) return;
    const float alpha = data.TargetData[0];
    n->alphaGroup->interactable = alpha >= 1.0f;
    n->alphaGroup->blocksPointer = alpha >= 1.0f;
    n->alphaGroup->alpha = alpha;
}

}  // namespace Pavrel::Tween
