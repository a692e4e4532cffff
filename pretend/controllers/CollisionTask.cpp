#include "pretend/controllers/CollisionTask.h"

#include "platform/scene/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/controllers/ICollider.h"
#include "pretend/controllers/OnCollideData.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

CollisionTask::CollisionTask(const OrderedSet<Collider>& targets, std::vector<Collider> checkedColliders,
                             PtdObject& owner)
    : m_checkedColliders(std::move(checkedColliders)), m_targets(targets), m_owner(&owner) {}

// Dropped colliders in set order, candidates in candidate order, dropped areas,
// then candidate areas in list order; the dropped collider's triggers first.
ICollider* CollisionTask::CheckCollision() const {
    for (const Collider& target : m_targets) {
        ICollider* collider = target.Get();
        const PtdObject* owner = collider ? collider->Owner() : nullptr;
        if (!owner || owner->IsInAction) continue;
        for (const Collider& checked : m_checkedColliders) {
            ICollider* candidate = checked.Get();
            if (!candidate || !candidate->IsActive()) continue;
            for (const ColliderData& area : collider->Colliders()) {
                const Platform::Node* areaNode = area.m_area.Get();
                if (!areaNode) continue;
                const Box box = RectExtensions::RectAgainstRoot(areaNode->GetRect());
                for (const ColliderData& otherArea : candidate->Colliders()) {
                    const Platform::Node* otherNode = otherArea.m_area.Get();
                    if (!otherNode ||
                        !RectExt::Intersects(box, RectExtensions::RectAgainstRoot(otherNode->GetRect())))
                        continue;
                    // the same test OnCollideData::IsSticking makes, before building the data
                    if (OnCollideData::IsSticking(collider, candidate)) continue;
                    const OnCollideData data(collider, area, candidate, otherArea);
                    if (collider->ShouldCollide(data) || candidate->ShouldCollide(data)) return collider;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Pavrel::Pretend
