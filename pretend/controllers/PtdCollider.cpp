/*
 * Gathers a collider's areas at start, turns a matched collision into events, and finds the area a
 * saved object hung in. ShouldCollide reads the triggers alone and ProvideData the areas alone.
 * InitComponent has to run before ProvideData, or an object saved in a generated area finds none.
 */
#include "pretend/controllers/PtdCollider.h"

#include "core/StringExt.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/PtdObject.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

void PtdCollider::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (!m_hasRuntimeCollider) return;
    // A generator that yields nothing is skipped. Generated areas come after those already listed,
    // so when ids are equal ProvideData returns the earlier one.
    for (const RuntimeColliderData& runtime : m_runtimeColliders)
        if (std::optional<ColliderData> area = runtime.Generate()) m_colliders.push_back(std::move(*area));
}

bool PtdCollider::ShouldCollide(const OnCollideData& collideData) {
    const CollisionData* trigger = nullptr;
    for (const CollisionData& candidate : m_collisionTriggers)
        if (candidate.Matches(collideData)) {
            trigger = &candidate;
            break;
        }
    if (!trigger) return false;
    const CollisionSenderEv ev(trigger->m_senderEv, collideData);
    const ICollider* dropped = collideData.m_collider;
    // If this collider's own object was the dropped one, the other party is the other collider,
    // otherwise it is the dropped one. With no other party, only the broadcast is sent.
    ICollider* otherParty =
        dropped && dropped->Owner() == Owner() ? collideData.m_otherCollider : collideData.m_collider;
    if (PtdObject* otherOwner = otherParty ? otherParty->Owner() : nullptr)
        otherOwner->OnReceiveEvent(ev, EventScope::Internal);
    BroadcastEvent(ev);
    return true;
}

std::optional<ParentAreaData> PtdCollider::ProvideData(const SaveObjectData& data) {
    const PtdObject* owner = Owner();
    std::string parent, area;
    if (!owner || !data.TryGetString(SaveKeys::Parent, parent) || !StringExt::IsEqual(parent, owner->ObjectId()) ||
        !data.TryGetString(SaveKeys::ColliderArea, area))
        return std::nullopt;
    for (const ColliderData& collider : m_colliders)
        if (StringExt::IsEqual(collider.m_id, area)) return ParentAreaData(collider.m_area);
    return std::nullopt;
}

}  // namespace Pavrel::Pretend
