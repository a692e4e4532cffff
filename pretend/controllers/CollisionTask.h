#pragma once
#include <vector>

#include "core/InterfaceRef.h"
#include "core/OrderedSet.h"
#include "platform/scene/Object.h"

namespace Pavrel::Pretend {

class ICollider;
class PtdObject;

// The pending check of one drop: the dropped object's active colliders against
// the candidates that stood in their column at the drop.
class CollisionTask {
public:
    using Collider = InterfaceRef<ICollider>;

    // `targets`: the dropped object's colliders that are active at the drop.
    CollisionTask(const OrderedSet<Collider>& targets, std::vector<Collider> checkedColliders, PtdObject& owner);

    // The dropped collider of the first overlap that a trigger answered (its event
    // has been sent), or none. Owners in action are passed over.
    ICollider* CheckCollision() const;

    // none once the object is gone
    PtdObject* Owner() const { return m_owner.Get(); }

private:
    // in test order
    std::vector<Collider> m_checkedColliders;
    OrderedSet<Collider> m_targets;
    Platform::Ref<PtdObject> m_owner;
};

}  // namespace Pavrel::Pretend
