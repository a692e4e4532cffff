/*
 * Turns a matching event into a save of all persisters. InitComponent looks up the registry, and
 * OnReceiveEvent uses it while the component is active.
 */
#include "pretend/save/PtdSaveRecord.h"

#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "pretend/save/GamePersisters.h"

namespace Pavrel::Pretend {

void PtdSaveRecord::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Core::PavrelEngine* engine = sceneStarter.Engine();
    m_persister = engine ? engine->GetSystem<Serialization::GamePersisters>() : nullptr;
}

bool PtdSaveRecord::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // The base class has already handled the event, so false here means only that no save was
    // triggered.
    if (!IsActive() || !m_shouldSaveEvs || !m_shouldSaveEvs->Matches(ev, scope, false)) return false;
    if (m_persister) m_persister->SaveAll();
    // A match counts as handled even without a registry to save.
    return true;
}

void PtdSaveRecord::AddDeliveryReads(std::vector<const void*>& out) const {
    PtdComponentActive::AddDeliveryReads(out);
    if (m_shouldSaveEvs) out.push_back(m_shouldSaveEvs.get());
}

}  // namespace Pavrel::Pretend
