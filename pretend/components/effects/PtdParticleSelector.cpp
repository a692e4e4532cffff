/*
 * Hands a matching event to one controller, taking the active state of the controller's node as
 * the sign that it is busy.
 */
#include "pretend/components/effects/PtdParticleSelector.h"

#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

bool PtdParticleSelector::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (!FirstMatching(m_selectParticleControllerEvs, ev, scope)) return false;
    // an idle controller keeps its node hidden
    for (const Platform::Ref<PtdParticleController>& controller : m_particleControllers) {
        if (!controller || controller->GetNode().ActiveSelf()) continue;
        controller->OnParticleStart();
        break;
    }
    // The event matched, so the result is true even if every controller was busy.
    return true;
}

}  // namespace Pavrel::Pretend
