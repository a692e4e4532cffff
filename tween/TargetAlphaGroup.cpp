/*
 * Reads and writes the opacity of a node's alpha group for fades. The node is looked up through
 * its reference on every call, so a destroyed one reads as an empty array and is skipped on
 * writing.
 */
#include "tween/TargetAlphaGroup.h"

#include "platform/scene/Node.h"

namespace Pavrel::Tween {

TargetAlphaGroup::TargetAlphaGroup(Platform::Node& node) : m_alphaGroup(&node) {
    // An existing group keeps its settings and its current alpha.
    if (!node.alphaGroup) node.alphaGroup.emplace();
}

TweenFadeData& TargetAlphaGroup::GetTargetData(TweenFadeData& data) {
    Platform::Node* n = m_alphaGroup.Get();
    data.TargetData = n && n->alphaGroup ? TweenValues{n->alphaGroup->alpha} : TweenValues();
    return data;
}

void TargetAlphaGroup::SetTargetData(const TweenFadeData& data) {
    if (Platform::Node* n = m_alphaGroup.Get()) WriteFade(*n, data.TargetData);
}

void TargetAlphaGroup::WriteFade(Platform::Node& node, const TweenValues& values) {
    if (!node.alphaGroup || values.empty()) return;
    const float alpha = values[0];
    // A fade from 1 to 0 turns pointers off at its first value below 1, say 0.98, not at its end.
    node.alphaGroup->interactable = alpha >= 1.0f;
    node.alphaGroup->blocksPointer = alpha >= 1.0f;
    node.alphaGroup->alpha = alpha;
}

}  // namespace Pavrel::Tween
