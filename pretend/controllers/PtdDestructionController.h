#pragma once
#include "core/InterfaceRef.h"
#include "core/OrderedSet.h"
#include "pretend/IComponentController.h"
#include "pretend/controllers/IRespawnable.h"

namespace Pavrel::Pretend {

class IGameController;

// Brings back an object that a destroyer has taken away: resets all its
// components, then lets its respawn animation run.
class PtdDestructionController final : public IComponentController {
public:
    explicit PtdDestructionController(IGameController& gc) : m_gameController(gc) {}

    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& comp) override;
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    // The respawn step for every destroyed object that is no longer in action.
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

    const OrderedSet<InterfaceRef<IRespawnable>>& Destroyables() const { return m_destroyables; }

private:
    void Step(IRespawnable& r, float dt);

    // in the order retained
    OrderedSet<InterfaceRef<IRespawnable>> m_destroyables;
    IGameController& m_gameController;
};

}  // namespace Pavrel::Pretend
