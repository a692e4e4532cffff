/*
 * Carries a node along a pathway by copying the path's current point to it, and does nothing once
 * the node is gone.
 */
#include "pretend/components/placement/MovableUnit.h"

#include "platform/scene/Rect.h"

namespace Pavrel::Pretend {

MovableUnit::MovableUnit(Platform::Rect& rect, const std::vector<Platform::Vec2>& points, float speed,
                         bool shouldLoop)
    : m_rect(&rect.GetNode()), m_pathway(points, speed), m_shouldLoop(shouldLoop) {
    // Without this the path would begin at its own initial progress, wherever the node lies.
    m_pathway.SetProgress(rect.AnchoredPosition());
}

void MovableUnit::Move(float dt) {
    Platform::Node* node = m_rect.Get();
    if (!node) return;
    if (m_pathway.Moving(dt, false))
        node->GetRect().SetAnchoredPosition(m_pathway.Cur);
    else if (m_shouldLoop)
        m_pathway.Reset();
}

}  // namespace Pavrel::Pretend
