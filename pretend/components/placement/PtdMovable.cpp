/*
 * Reads the marker positions once at init, then moves one MovableUnit per child node along them on
 * each update. An update that finds a new child count rebuilds the units and moves nothing.
 */
#include "pretend/components/placement/PtdMovable.h"

#include <string>

#include "pretend/components/touch/AuthoredFault.h"

namespace Pavrel::Pretend {

void PtdMovable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_points.clear();
    for (size_t i = 0; i < m_pointReferences.size(); ++i) {
        // An empty reference is reported and skipped, so the path joins its neighbours directly.
        if (const Platform::Node* marker = m_pointReferences[i].Get())
            m_points.push_back(marker->GetRect().AnchoredPosition());
        else
            AuthoredFault(*this, "m_pointReferences[" + std::to_string(i) + "]", "names no marker rect");
    }
    m_hasPath = m_points.size() >= 2;
    if (!m_hasPath) AuthoredFault(*this, "m_pointReferences", "a path needs at least two points");
}

void PtdMovable::UpdateComponent(float dt) {
    if (!m_hasPath) return;
    Platform::Node& node = GetNode();
    // The stored count starts at 0, so the first update that finds children builds their units.
    if (int32_t(node.ChildCount()) != m_childCount) {
        m_childCount = int32_t(node.ChildCount());
        m_children.clear();
        m_children.reserve(node.ChildCount());
        for (size_t i = 0; i < node.ChildCount(); ++i)
            m_children.emplace_back(node.Child(i)->GetRect(), m_points, m_speed, m_shouldLoop);
        return;
    }
    for (MovableUnit& unit : m_children) unit.Move(dt);
}

}  // namespace Pavrel::Pretend
