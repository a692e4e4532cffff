#pragma once
#include <optional>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/IDataProvider.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/controllers/ColliderData.h"
#include "pretend/controllers/CollisionData.h"
#include "pretend/controllers/ICollider.h"
#include "pretend/controllers/ParentAreaData.h"
#include "pretend/controllers/RuntimeColliderData.h"

namespace Pavrel::Pretend {

// A collider: areas that dropped objects are tested against, and triggers in
// priority order. It reacts only to its activation events; a switched-off
// collider is left out of collision tests. As a data provider it tells an object
// saved as stuck in one of its areas where to hang again.
class PtdCollider : public PtdComponentActive, public ICollider, public IDataProvider<ParentAreaData> {
public:
    // The base step, then the runtime areas are generated and appended.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    const std::vector<ColliderData>& Colliders() const override { return m_colliders; }
    // The first matching trigger sends its event: straight to the other party's
    // object as Internal, then broadcast from this collider. False when none matches.
    bool ShouldCollide(const OnCollideData& collideData) override;
    // The area named by "collider_area" for an object whose "parent" is this
    // collider's owner; none otherwise.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    std::vector<ColliderData> m_colliders;
    bool m_hasRuntimeCollider = false;
    std::vector<RuntimeColliderData> m_runtimeColliders;
    // priority order
    std::vector<CollisionData> m_collisionTriggers;
    PLATFORM_FIELDS_BASE(PtdCollider, PtdComponentActive, m_colliders, m_hasRuntimeCollider, m_runtimeColliders,
                         m_collisionTriggers)
};

}  // namespace Pavrel::Pretend
