/*
 * Turns drops into pending collision tasks and retries them until they are answered.
 * RetainComponent gathers the colliders, ProcessInteraction selects those that could matter for a
 * drop, and UpdateController lets each pending task search for a hit, which it reports to the game
 * controller. Finished tasks go back to m_spare for reuse. Calls may arrive while the tasks are
 * being walked, so until the walk ends entries are only marked or appended.
 */
#include "pretend/controllers/PtdCollisionController.h"

#include <algorithm>

#include "core/StringExt.h"
#include "platform/scene/Rect.h"
#include "pretend/ComponentRef.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/controllers/ICollider.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdCollisionController::RetainComponent(IComponent& comp) {
    if (CollisionTask::Collider collider = ComponentRef<ICollider>(comp)) m_colliders.Add(collider);
}

// Candidates stand in the dropped collider's column: horizontal overlap only,
// whatever the heights; near ones are tested first.
void PtdCollisionController::ProcessInteraction(PtdObject& obj) {
    std::unique_ptr<CollisionTask> task;
    if (m_spare.empty()) {
        task = std::make_unique<CollisionTask>();
    } else {
        task = std::move(m_spare.back());
        m_spare.pop_back();
    }
    task->Begin(obj);
    for (IComponent* comp : obj.ComponentSystem().Components)
        if (CollisionTask::Collider collider = ComponentRef<ICollider>(*comp); collider && collider->IsActive())
            task->AddTarget(collider);

    for (const CollisionTask::Collider& candidate : m_colliders) {
        const PtdObject* candidateOwner = candidate ? candidate->Owner() : nullptr;
        if (!candidateOwner) continue;
        for (const CollisionTask::Collider& target : task->Targets()) {
            const PtdObject* targetOwner = target->Owner();
            // Skips the dropped object's own colliders, and those of any other object with an
            // equal id.
            if (!targetOwner || StringExt::IsEqual(candidateOwner->ObjectId(), targetOwner->ObjectId())) continue;
            const Box a = RectExtensions::RectAgainstRoot(targetOwner->RootTransform());
            Box b = RectExtensions::RectAgainstRoot(candidateOwner->RootTransform());
            // Must be measured before b.y is overwritten. An offset of (30, 40) gives 50 and is
            // near; (30, 400) gives about 401 and is far, yet both can share the column.
            const float distance = Platform::Vec2{a.x - b.x, a.y - b.y}.Length();
            b.y = a.y;
            if (RectExt::Intersects(b, a)) task->AddCandidate(candidate, distance < kNearDistance);
        }
    }
    m_collisionTasks.push_back({std::move(task)});
}

void PtdCollisionController::OnProcessedComponent(IComponent& comp) {
    const PtdObject* owner = comp.Owner();
    if (!owner) return;
    for (Pending& pending : m_collisionTasks) {
        const PtdObject* taskOwner = pending.task->Owner();
        if (taskOwner && taskOwner->ObjectId() == owner->ObjectId()) pending.done = true;
    }
    // Erasing during the walk would shift the entries under its index, so UpdateController cleans
    // up afterwards.
    if (!m_walking) RemoveDone();
}

void PtdCollisionController::UpdateController(float /*dt*/) {
    if (m_collisionTasks.empty()) return;
    m_walking = true;
    // Tasks added by the events sent meanwhile wait for the next frame.
    const size_t count = m_collisionTasks.size();
    // Entries are reached by index because a drop made meanwhile can append and reallocate the
    // vector, which would invalidate iterators. The running task stays put behind its unique_ptr.
    for (size_t i = 0; i < count; ++i) {
        if (m_collisionTasks[i].done) continue;
        ICollider* found = m_collisionTasks[i].task->CheckCollision();
        if (!found) continue;
        // Marked before the report, so the task already counts as finished for whatever the report
        // sets off.
        m_collisionTasks[i].done = true;
        m_gameController.OnComponentProcessed(*this, *found);
    }
    m_walking = false;
    RemoveDone();
}

void PtdCollisionController::RemoveDone() {
    // The tasks are moved out first, because erasing their entries would destroy them.
    for (Pending& pending : m_collisionTasks)
        if (pending.done) m_spare.push_back(std::move(pending.task));
    std::erase_if(m_collisionTasks, [](const Pending& pending) { return pending.done; });
}

}  // namespace Pavrel::Pretend
