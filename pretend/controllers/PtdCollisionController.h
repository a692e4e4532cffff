#pragma once
#include <memory>
#include <vector>

#include "core/OrderedSet.h"
#include "pretend/controllers/CollisionTask.h"
#include "pretend/IComponentController.h"

namespace Pavrel::Pretend {

class ICollider;
class IGameController;

// Finds what a dropped object was dropped on: at each drop it notes the colliders
// standing in the dropped object's column (near ones first), then tests the areas
// every frame until a trigger fires or another controller reports the object
// handled.
class PtdCollisionController final : public IComponentController {
public:
    explicit PtdCollisionController(IGameController& controller) : m_gameController(controller) {}

    void BeginInteraction(PtdObject& /*obj*/) override {}
    // A new task for the drop, even when others for the object are pending.
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& comp) override;
    // Drops every pending task of the object that `comp` belongs to.
    void OnProcessedComponent(IComponent& comp) override;
    // Runs the pending tasks in creation order; the ones that found a collision go.
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

private:
    struct Pending {
        std::unique_ptr<CollisionTask> task;
        bool done = false;
    };
    // centre distance under which a candidate is tested before the others (units)
    static constexpr float kNearDistance = 100.0f;

    void RemoveDone();

    OrderedSet<CollisionTask::Collider> m_colliders;
    std::vector<Pending> m_collisionTasks;
    // finished tasks, kept for the next drops
    std::vector<std::unique_ptr<CollisionTask>> m_spare;
    IGameController& m_gameController;
    // set while UpdateController walks the tasks: removals then only mark
    bool m_walking = false;
};

}  // namespace Pavrel::Pretend
