/*
 * Builds alpha tweens and starts them. The shorter constructors wrap a single entry in a
 * one-element vector, take the node's name as the id or add a default loop, and delegate until the
 * entries reach CTweenEntries. Play then hands the base one alpha value for each entry, after an
 * optional jump to the opposite end.
 */
#include "tween/CTweenFade.h"

namespace Pavrel::Tween {

CTweenFade::CTweenFade(Platform::Node& node, float alpha, float duration, TargetType type,
                       bool shouldFlipOnStart)
    : CTweenFade(node.Name(), type, node,
                 std::vector<FadeData>{FadeData(alpha, duration, Easing::Linear, 0.0f)}, shouldFlipOnStart) {}

CTweenFade::CTweenFade(Platform::Node& node, float alpha, float duration, float delay, Easing ease,
                       TargetType type)
    : CTweenFade(type, node, FadeData(alpha, duration, ease, delay)) {}

CTweenFade::CTweenFade(TargetType type, Platform::Node& node, FadeData fadeData)
    : CTweenFade(type, node, std::vector<FadeData>{std::move(fadeData)}, false) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Platform::Node& node, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(std::move(id), type, node, std::move(fadeData), LoopData(), shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, Platform::Node& node, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(node.Name(), type, node, std::move(fadeData), shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Platform::Node& node, std::vector<FadeData> fadeData,
                       LoopData loopData, bool shouldFlipOnStart)
    : CTweenEntries(std::move(id), type, node, std::move(fadeData), loopData),
      m_shouldFlipOnStart(shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Platform::Node& node,
                       const std::vector<FadeData>* fadeData, LoopData loopData, bool shouldFlipOnStart)
    : CTweenEntries(std::move(id), type, node, fadeData, loopData), m_shouldFlipOnStart(shouldFlipOnStart) {}

void CTweenFade::Play() {
    if (!CanPlay()) return;
    // The last entry decides the jump, not the first: a chain of 0.3 then 1.0 starts at 0, while a
    // chain ending at 0.9 starts at 1. The jump has to come before PlayChain, because a tween
    // starts from the value the property has at that moment.
    if (m_shouldFlipOnStart) m_tween.SetValues({Data().back().m_alpha >= 1.0f ? 0.0f : 1.0f});
    PlayChain([](const FadeData& e) { return TweenValues{e.m_alpha}; });
}

}  // namespace Pavrel::Tween
