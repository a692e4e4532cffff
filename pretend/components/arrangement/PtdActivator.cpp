/*
 * Applies the first visibility record that matches an event to a node, switching either the node
 * itself or its clipping mask.
 */
#include "pretend/components/arrangement/PtdActivator.h"

#include "platform/scene/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

bool PtdActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base class gets the event first, so a change it makes to the active state already counts
    // in the check below.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const VisibilityEv* record = FirstMatching(m_visibilityEv, ev, scope);
    if (!record) return false;
    Platform::Node* node = record->m_otherObject.Get();
    if (!node)
        if (PtdObject* owner = Owner()) node = &owner->GetNode();
    // A matched event counts as handled even with no node to act on.
    if (!node) return true;
    if (m_objectType == m_type::Node)
        node->SetActive(record->m_flag);
    else if (node->rectMask)
        // the record's flag plays no part: a mask is only ever switched off
        node->rectMask->enabled = false;
    return true;
}

}  // namespace Pavrel::Pretend
