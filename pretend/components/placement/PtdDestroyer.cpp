/*
 * Draws a colliding object into its owner, plays it away and marks it destroyed. OnReceiveEvent
 * finds the first matching record, Destruct chooses between the object's own tweens and a move
 * with a shrink, and UpdateComponent drives them until the finishing callback sets the flags and
 * broadcasts. Without those updates the object would stay in action.
 */
#include "pretend/components/placement/PtdDestroyer.h"

#include <memory>
#include <string>

#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/controllers/ICollider.h"
#include "pretend/events/CollisionSenderEv.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenScale.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdDestroyer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tweener.Clear();
}

bool PtdDestroyer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Only a collision event carries the object to destroy, so other events end here even if a
    // record would match them.
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return false;
    for (const DestroyerEv& record : m_destroyEvs) {
        if (!record.Matches(ev, scope, false)) continue;
        ICollider* collider = collision->m_data.m_collider;
        PtdObject* target = collider ? collider->Owner() : nullptr;
        // A collider without an owner ends the search; later records are not tried.
        if (!target) return false;
        Destruct(*target, record);
        return true;
    }
    return false;
}

// A target without the authored destroy tweens shrinks the standard way, so
// that it never stays in action for good.
void PtdDestroyer::Destruct(PtdObject& target, const DestroyerEv& record) {
    PtdObject* owner = Owner();
    if (!owner) return;
    target.IsInAction = true;
    Platform::Node& node = target.RootTransform().GetNode();
    // The move target below is worked out from the owner's rect, so the node becomes the owner's
    // child before the tween is made.
    node.SetParent(&owner->RootTransform().GetNode(), true);
    std::vector<Tween::ITween*> own;
    if (!record.m_destroyTweenId.empty()) {
        own = target.Tweener().GetExistingTweens(record.m_destroyTweenId);
        // The index is the record's distance from the start of m_destroyEvs, so the record passed
        // in must be an element of that vector and not a copy.
        if (own.empty())
            AuthoredFault(
                *this, "m_destroyEvs[" + std::to_string(&record - m_destroyEvs.data()) + "].m_destroyTweenId",
                "object " + target.ObjectId() + " has no tween \"" + record.m_destroyTweenId +
                    "\"; it shrinks away instead");
    }
    // The target may be gone when the tweens end, so the callback tests this reference first. The
    // destroyed event is copied into the callback and sent in either case.
    const Platform::Ref<PtdObject> gone = &target;
    auto done = [this, gone, sent = record.m_onDestroyedEv] {
        if (PtdObject* t = gone.Get()) {
            t->IsInAction = false;
            t->IsDestroyed = true;
        }
        BroadcastEvent(sent);
    };
    // The object's own tweens replace both the move and the shrink.
    if (!own.empty()) return m_tweener.PlayOnly(own, std::move(done));
    const Platform::Vec2 to =
        RectExtensions::AnchorFromSize(owner->RootTransform(), record.m_anchorFromCenter);
    const std::shared_ptr<Tween::ITween> shrink[] = {
        std::make_shared<Tween::CTweenMove>(node, to, m_destroyTime, m_destroyEase, Tween::TargetType::Rect),
        std::make_shared<Tween::CTweenScale>(node, Platform::Vec2{0, 0}, m_destroyTime, 0.0f, m_destroyEase,
                                             Tween::TargetType::Rect)};
    m_tweener.PlayOnly(shrink, std::move(done));
}

}  // namespace Pavrel::Pretend
