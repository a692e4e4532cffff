#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/components/placement/MovableUnit.h"

namespace Pavrel::Pretend {

// The child nodes of its node travel along a path of marker rects; whenever the
// number of children changes, each child starts again from the leg nearest to it.
class PtdMovable : public PtdComponentBase, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    std::vector<Platform::Ref<Platform::Node>> m_pointReferences;
    // progress per second as a fraction of one leg, whatever its length
    float m_speed = 0.3f;
    bool m_shouldLoop = false;
    PLATFORM_FIELDS(PtdMovable, m_pointReferences, m_speed, m_shouldLoop)

private:
    std::vector<Platform::Vec2> m_points;
    std::vector<MovableUnit> m_children;
    int32_t m_childCount = 0;
    // a path needs two points; without them nothing moves
    bool m_hasPath = false;
};

}  // namespace Pavrel::Pretend
