#include "pretend/controllers/PtdGroundController.h"

#include "pretend/ComponentRef.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

void PtdGroundController::RetainComponent(IComponent& item) {
    if (InterfaceRef<IGroundable> ground = ComponentRef<IGroundable>(item)) m_groundables.Add(ground);
}

void PtdGroundController::BeginInteraction(PtdObject& obj) {
    auto* g = obj.ComponentSystem().GetComponent<IGravityable>();
    if (g && g->ShouldFall()) g->SetShouldFall(false);
}

void PtdGroundController::ProcessInteraction(PtdObject& obj) {
    auto* g = obj.ComponentSystem().GetComponent<IGravityable>();
    if (!g) return;
    g->SetShouldFall(true);
    if (PtdObject* owner = g->Owner()) owner->IsInAction = true;
    m_gravityables.Add(ComponentRef<IGravityable>(*g));
}

void PtdGroundController::OnProcessedComponent(IComponent& comp) {
    PtdObject* owner = comp.Owner();
    auto* g = owner ? owner->ComponentSystem().GetComponent<IGravityable>() : nullptr;
    if (!g) return;
    g->SetShouldFall(false);
    m_gravityables.Remove(ComponentRef<IGravityable>(*g));
}

void PtdGroundController::UpdateController(float dt) {
    // By index: reporting a landed object reaches the other controllers, and a
    // component may end up dropped or removed while the walk runs.
    for (size_t i = 0; i < m_gravityables.Size(); ++i) {
        const InterfaceRef<IGravityable> g = m_gravityables[i];
        if (g) Step(*g.Get(), dt);
    }
}

void PtdGroundController::Step(IGravityable& g, float dt) {
    if (!g.ShouldFall()) return;
    if (!g.BeganLanded()) {
        // The landing starts from the next frame, not the one that touched.
        g.OnFalling(dt);
        for (const InterfaceRef<IGroundable>& ground : m_groundables)
            if (ground && ground->IsGrounded(g)) {
                g.SetBeganLanded(true);
                break;
            }
        return;
    }
    if (!g.HasGrounded(dt)) return;
    g.SetShouldFall(false);
    if (PtdObject* owner = g.Owner()) owner->IsInAction = false;
    // It stays in the set, at rest, until another controller reports its object.
    m_controller.OnComponentProcessed(*this, g);
}

}  // namespace Pavrel::Pretend
