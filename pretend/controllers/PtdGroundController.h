#pragma once
#include "core/InterfaceRef.h"
#include "core/OrderedSet.h"
#include "pretend/IComponentController.h"
#include "pretend/controllers/IGravityable.h"
#include "pretend/controllers/IGroundable.h"

namespace Pavrel::Pretend {

class IGameController;

// Lets a dropped object fall until it lands on a ground. Grounds are retained
// at start; a gravity component joins at its object's first drop and stays.
class PtdGroundController final : public IComponentController {
public:
    explicit PtdGroundController(IGameController& controller) : m_controller(controller) {}

    // A falling object that the player picks up stops falling (it stays in the
    // set; its next drop re-arms the fall), so it does not slip from the finger.
    void BeginInteraction(PtdObject& obj) override;
    // Arms the fall of the dropped object's first gravity component.
    void ProcessInteraction(PtdObject& obj) override;
    void RetainComponent(IComponent& item) override;
    // Another controller handled the object: its fall ends at once.
    void OnProcessedComponent(IComponent& comp) override;
    // The fall step: fall until a ground is touched, then land until at rest.
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

    const OrderedSet<InterfaceRef<IGroundable>>& Groundables() const { return m_groundables; }
    const OrderedSet<InterfaceRef<IGravityable>>& Gravityables() const { return m_gravityables; }

private:
    // Advances one gravity component by a frame.
    void Step(IGravityable& g, float dt);

    // in the order retained
    OrderedSet<InterfaceRef<IGroundable>> m_groundables;
    // in the order of their first drop
    OrderedSet<InterfaceRef<IGravityable>> m_gravityables;
    IGameController& m_controller;
};

}  // namespace Pavrel::Pretend
