/*
 * Holds the two sides of one drop and searches them for an overlap that a trigger answers. Begin
 * must come first, since it empties both lists and sets the owner; targets and candidates are then
 * added. CheckCollision leaves the lists as they are, so after a null result it can be run again.
 */
#include "pretend/controllers/CollisionTask.h"

#include "platform/scene/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/controllers/ICollider.h"
#include "pretend/controllers/OnCollideData.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void CollisionTask::Begin(PtdObject& owner) {
    m_checkedColliders.clear();
    m_targets.Clear();
    m_owner = &owner;
}

void CollisionTask::AddCandidate(const Collider& candidate, bool near) {
    // Inserting at the front reverses the near ones: near A, far B, near C gives C, A, B.
    if (near)
        m_checkedColliders.insert(m_checkedColliders.begin(), candidate);
    else
        m_checkedColliders.push_back(candidate);
}

// Dropped colliders in set order, candidates in candidate order, dropped areas,
// then candidate areas in list order; the dropped collider's triggers first.
ICollider* CollisionTask::CheckCollision() const {
    for (const Collider& target : m_targets) {
        ICollider* collider = target.Get();
        const PtdObject* owner = collider ? collider->Owner() : nullptr;
        if (!owner || owner->IsInAction) continue;
        for (const Collider& checked : m_checkedColliders) {
            ICollider* candidate = checked.Get();
            // Activity is read at each check, so a candidate switched off since the drop is passed
            // over and one switched on takes part.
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
                    // The candidate is asked only if the dropped collider had no trigger for the
                    // overlap, and the first true ends the search.
                    if (collider->ShouldCollide(data) || candidate->ShouldCollide(data)) return collider;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Pavrel::Pretend
