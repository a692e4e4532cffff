/*
 * Follows the chain from scene starter to engine, registry and persister; a null engine or
 * registry gives a null result, so callers have to test the pointer.
 */
#include "game/cake/FrilettePersisterLookup.h"

#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"
#include "game/cake/FrilettePersister.h"
#include "pretend/save/GamePersisters.h"

namespace Pavrel::Game {

FrilettePersister* FindFrilettePersister(Core::ISceneStarter& sceneStarter) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    auto* persisters = engine ? engine->GetSystem<Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<FrilettePersister>() : nullptr;
}

}  // namespace Pavrel::Game
