#pragma once
#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "pretend/save/GamePersisters.h"
#include "pretend/save/PtdPersister.h"
#include "pretend/save/SaveObjectData.h"

namespace Pavrel::Pretend::GameRecords {

// The engine's pretend persister; none without an engine root or persister.
inline PtdPersister* FindPersister(Core::ISceneStarter& sceneStarter) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    auto* persisters = engine ? engine->GetSystem<Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<PtdPersister>() : nullptr;
}

// The in-memory record of this run ("temporary") or the game-wide one ("rec").
inline SaveObjectData* Record(const PtdPersister& persister, bool isTemporary) {
    return (isTemporary ? persister.GetTemp() : persister.GetRecord()).get();
}

}  // namespace Pavrel::Pretend::GameRecords
