/*
 * Inverts the owner node's own active flag on a matching event, once the base class has had that
 * event; a match without an owner still returns true.
 */
#include "pretend/components/arrangement/PtdToggleActive.h"

#include "platform/scene/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

bool PtdToggleActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !FirstMatching(m_toggleEvs, ev, scope)) return false;
    if (PtdObject* owner = Owner()) owner->GetNode().SetActive(!owner->GetNode().ActiveSelf());
    return true;
}

}  // namespace Pavrel::Pretend
