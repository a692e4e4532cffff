/*
 * Walks from the scene starter to the engine, its audio system and the manager, giving null as
 * soon as a step is missing.
 */
#include "pretend/components/sound/SfxManagerLookup.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneStarter.h"
#include "core/PavrelEngine.h"

namespace Pavrel::Pretend {

Audio::SfxManager* FindSfxManager(Core::ISceneStarter& sceneStarter) {
    Core::PavrelEngine* engine = sceneStarter.Engine();
    Audio::AudioSystem* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    return audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
}

}  // namespace Pavrel::Pretend
