/*
 * Builds position tweens and starts them. The convenience constructors reduce their arguments to a
 * vector of entries and delegate to the constructor that moves this vector into CTweenEntries; the
 * pointer overload passes the caller's list on instead. Play gives the base a way to read the
 * target position from an entry.
 */
#include "tween/CTweenMove.h"

namespace Pavrel::Tween {

// The type is fixed to To, so pos is a destination and not an offset. A caller that needs another
// type or a delay passes its own MoveData.
CTweenMove::CTweenMove(std::string id, Platform::Node& node, Platform::Vec2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(std::move(id), type, node,
                 std::vector<MoveData>{MoveData(pos, duration, TweenType::To, ease, 0.0f)}) {}

CTweenMove::CTweenMove(Platform::Node& node, Platform::Vec2 pos, RangeData range, Easing ease,
                       TargetType type)
    : CTweenMove(node.Name(), type, node, std::vector<MoveData>{MoveData(pos, range, TweenType::To, ease)}) {}

CTweenMove::CTweenMove(Platform::Node& node, Platform::Vec2 pos, float duration, Easing ease, TargetType type)
    : CTweenMove(node.Name(), node, pos, duration, ease, type) {}

CTweenMove::CTweenMove(Platform::Node& node, std::vector<MoveData> moves, TargetType type)
    : CTweenMove(node.Name(), type, node, std::move(moves)) {}

CTweenMove::CTweenMove(TargetType type, Platform::Node& node, MoveData moveData)
    : CTweenMove(node.Name(), type, node, std::vector<MoveData>{std::move(moveData)}) {}

CTweenMove::CTweenMove(std::string id, TargetType type, Platform::Node& node, std::vector<MoveData> moveData,
                       LoopData loop)
    : CTweenEntries(std::move(id), type, node, std::move(moveData), loop) {}

CTweenMove::CTweenMove(std::string id, TargetType type, Platform::Node& node,
                       const std::vector<MoveData>* moveData, LoopData loop)
    : CTweenEntries(std::move(id), type, node, moveData, loop) {}

void CTweenMove::Play() {
    PlayChain([](const MoveData& e) { return TweenValues(e.m_pos); });
}

}  // namespace Pavrel::Tween
