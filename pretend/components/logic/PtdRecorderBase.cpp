/*
 * Turns heard events into stored values: it looks up the persister once at init, then picks the
 * temporary or game-wide record for each match and leaves the value itself to the subclass's
 * Record.
 */
#include "pretend/components/logic/PtdRecorderBase.h"

#include "platform/scene/Node.h"
#include "platform/support/Log.h"
#include "pretend/components/logic/GameRecords.h"

namespace Pavrel::Pretend {

void PtdRecorderBase::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = GameRecords::FindPersister(sceneStarter);
    if (!m_persister)
        Platform::Log::Error("recorder " + GetNode().Path() + " finds no PtdPersister: nothing is recorded");
}

bool PtdRecorderBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_persister) return false;
    // every matching record, not only the first
    for (const RecordEv& record : m_recordEvs) {
        // A record without ids is skipped whole, so its recorded event is not sent either.
        if (record.m_recordIds.empty() || !record.Matches(ev, scope, false)) continue;
        SaveObjectData* target = GameRecords::Record(*m_persister, record.m_isTemporary);
        // All ids are written before the recorded event goes out, so its listeners can already
        // read the new values.
        for (const std::string& id : record.m_recordIds) Record(id, *target, ev);
        BroadcastEvent(record.m_onRecordedEv);
    }
    return false;
}

}  // namespace Pavrel::Pretend
