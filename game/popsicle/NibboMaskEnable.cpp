/*
 * Copies the flag of each matching record to the clip mask on that record's node while the
 * component is active.
 */
#include "game/popsicle/NibboMaskEnable.h"

#include "platform/scene/Node.h"

namespace Pavrel::Game {

bool NibboMaskEnable::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const MaskEnableEvent& record : m_maskActivatorEvs) {
        // Records apply in list order, so the last match for a mask decides its state.
        if (!record.Matches(ev, scope, false)) continue;
        Platform::Node* mask = record.m_mask.Get();
        if (mask && mask->rectMask) mask->rectMask->enabled = record.m_flag;
    }
    return false;
}

}  // namespace Pavrel::Game
