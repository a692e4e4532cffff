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

    // Starts the check of a drop of `owner` afresh; a task is used for drop after
    // drop, its lists keeping their room, so that a drop allocates nothing.
    void Begin(PtdObject& owner);
    // The dropped object's colliders that are active at the drop.
    void AddTarget(const Collider& target) { m_targets.Add(target); }
    const OrderedSet<Collider>& Targets() const { return m_targets; }
    // Near candidates go to the front (the last found near one is tested first), far ones to the back.
    void AddCandidate(const Collider& candidate, bool near);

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
