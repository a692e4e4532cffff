/*
 * Hands the event-driven sound components to the platform, each class paired with a string spelled
 * like its class name, and keeps no state.
 */
#include "pretend/components/sound/Registration.h"

#include "platform/scene/SceneFields.h"
#include "pretend/components/sound/PtdAudio.h"
#include "pretend/components/sound/PtdAudioVisual.h"
#include "pretend/components/sound/PtdStopAllSfx.h"

namespace Pavrel::Pretend {

void RegisterSoundComponents() {
    Platform::RegisterBehaviour<PtdAudio>("PtdAudio");
    Platform::RegisterBehaviour<PtdAudioVisual>("PtdAudioVisual");
    Platform::RegisterBehaviour<PtdStopAllSfx>("PtdStopAllSfx");
}

}  // namespace Pavrel::Pretend
