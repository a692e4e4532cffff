/*
 * Builds scale tweens and starts them. The overloads for one scale or one entry fill in the id and
 * wrap the entry in a vector, then delegate to the constructor that moves the entries into
 * CTweenEntries. Play passes the base a reader for the target scale.
 */
#include "tween/CTweenScale.h"

namespace Pavrel::Tween {

CTweenScale::CTweenScale(std::string id, Platform::Node& node, Platform::Vec2 scale, float duration,
                         float delay, Easing ease, TargetType type)
    : CTweenScale(std::move(id), type, node,
                  std::vector<ScaleData>{ScaleData(scale, duration, ease, delay)}) {}

CTweenScale::CTweenScale(Platform::Node& node, Platform::Vec2 scale, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenScale(node.Name(), node, scale, duration, delay, ease, type) {}

CTweenScale::CTweenScale(TargetType type, Platform::Node& node, ScaleData data)
    : CTweenScale(node.Name(), type, node, std::vector<ScaleData>{std::move(data)}) {}

CTweenScale::CTweenScale(std::string id, TargetType type, Platform::Node& node, std::vector<ScaleData> data,
                         LoopData loop)
    : CTweenEntries(std::move(id), type, node, std::move(data), loop) {}

CTweenScale::CTweenScale(std::string id, TargetType type, Platform::Node& node,
                         const std::vector<ScaleData>* data, LoopData loop)
    : CTweenEntries(std::move(id), type, node, data, loop) {}

void CTweenScale::Play() {
    // The reader yields the x and y of the entry as two values, the same shape in which the target
    // reports its current scale, so start and end match component by component.
    PlayChain([](const ScaleData& e) { return TweenValues(e.m_scale); });
}

}  // namespace Pavrel::Tween
