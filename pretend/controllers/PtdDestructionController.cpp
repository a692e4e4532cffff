#include "pretend/controllers/PtdDestructionController.h"

#include <vector>

#include "pretend/ComponentRef.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

void PtdDestructionController::RetainComponent(IComponent& comp) {
    if (InterfaceRef<IRespawnable> r = ComponentRef<IRespawnable>(comp)) m_destroyables.Add(r);
}

void PtdDestructionController::UpdateController(float dt) {
    for (size_t i = 0; i < m_destroyables.Size(); ++i) {
        const InterfaceRef<IRespawnable> r = m_destroyables[i];
        if (r) Step(*r.Get(), dt);
    }
}

void PtdDestructionController::Step(IRespawnable& r, float dt) {
    PtdObject* o = r.Owner();
    // A destroy animation still running keeps the object in action.
    if (!o || o->IsInAction || !o->IsDestroyed) return;
    if (!r.HasRespawned()) {
        // The reset takes the whole frame; the animation starts from the next.
        r.SetHasRespawned(true);
        const std::vector<IComponent*>& comps = o->ComponentSystem().Components;
        for (size_t i = 0; i < comps.size(); ++i) comps[i]->Reinit();
        return;
    }
    if (r.Respawn(dt)) return;
    r.SetHasRespawned(false);
    o->IsDestroyed = false;
    m_gameController.OnComponentProcessed(*this, r);
}

}  // namespace Pavrel::Pretend
