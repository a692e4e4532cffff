/*
 * Keeps a component's on/off switch: the authored flag sets it at init and reinit, a saved integer
 * may replace it on load, and matching events change it and write it back under the key that load
 * reads.
 */
#include "pretend/PtdComponentActive.h"

#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

void PtdComponentActive::InitComponent(Core::ISceneStarter& /*sceneStarter*/, IGameController& gameController) {
    m_gameController = &gameController;
    m_isActive = !m_isInactive;
}

// Resets only the switch in memory; the owner's record is not touched here.
void PtdComponentActive::Reinit() { m_isActive = !m_isInactive; }

void PtdComponentActive::OnLoaded() {
    PtdObject* owner = Owner();
    if (!owner || !owner->ObjectData()) return;
    int32_t saved = 0;
    if (owner->ObjectData()->TryGetInt(ActiveKey(), saved)) m_isActive = saved == 1;
}

bool PtdComponentActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Tried even while switched off, or no event could switch the component on again.
    for (const ActivatorEv& activator : m_activateEvs) {
        if (!activator.Matches(ev, scope, false)) continue;
        m_isActive = activator.m_flag;
        // Without a record the switch still changes, but is not saved.
        if (PtdObject* owner = Owner(); owner && owner->ObjectData())
            owner->ObjectData()->InsertPair(KVData(ActiveKey(), std::string(m_isActive ? "1" : "0")));
        return true;
    }
    return false;
}

void PtdComponentActive::BroadcastEvent(const BaseSenderEv& ev) {
    PtdObject* owner = Owner();
    if (!ev.IsSendable() || !m_gameController || !owner) return;
    m_gameController->BroadcastEvent(*owner, ev);
}

void PtdComponentActive::AddDeliveryReads(std::vector<const void*>& out) const {
    // The vector itself comes first because a delivery reads it to find the records.
    out.push_back(&m_activateEvs);
    for (const ActivatorEv& activator : m_activateEvs) out.push_back(&activator);
}

std::string PtdComponentActive::ActiveKey() const { return SaveKeys::IsActive + ComponentId(); }

}  // namespace Pavrel::Pretend
