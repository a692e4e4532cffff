/*
 * Supplies colour entries to the shared entry-list tween, which checks them when built and chains
 * them into segments on Play.
 */
#include "tween/CTweenColor.h"

namespace Pavrel::Tween {

// The one-colour form: the node's name serves as id, and the tween owns its single entry.
CTweenColor::CTweenColor(Platform::Node& node, Platform::Color color, float duration, float delay,
                         Easing ease, TargetType type)
    : CTweenColor(node.Name(), type, node,
                  std::vector<ColorData>{ColorData(color, TweenData(ease, MakeTime(duration, delay)))}) {}

CTweenColor::CTweenColor(std::string id, TargetType type, Platform::Node& node, std::vector<ColorData> data,
                         LoopData loop)
    : CTweenEntries(std::move(id), type, node, std::move(data), loop) {}

CTweenColor::CTweenColor(std::string id, TargetType type, Platform::Node& node,
                         const std::vector<ColorData>* data, LoopData loop)
    : CTweenEntries(std::move(id), type, node, data, loop) {}

void CTweenColor::Play() {
    // The start colour is read from the target at each Play, so a replay begins from the colour it
    // has then.
    PlayChain([](const ColorData& e) { return TweenValues(e.m_color); });
}

}  // namespace Pavrel::Tween
