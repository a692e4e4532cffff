/*
 * Ties each audio class to the type string that scene files list under a node's behaviours, so
 * changing a string here breaks every scene that still uses the old one.
 */
#include "audio/Registration.h"

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneFields.h"

namespace Pavrel::Audio {

void RegisterBehaviours() {
    Platform::RegisterBehaviour<Platform::AudioSource>("AudioSource");
    Platform::RegisterBehaviour<CSound>("CSound");
    Platform::RegisterBehaviour<SfxManager>("SfxManager");
    Platform::RegisterBehaviour<BgmManager>("BgmManager");
    Platform::RegisterBehaviour<AudioSystem>("AudioSystem");
}

}  // namespace Pavrel::Audio
