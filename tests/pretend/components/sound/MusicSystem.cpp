/*
 * Starts the configured music track through the engine's sound-effect manager when the system
 * starts.
 */
#include "tests/pretend/components/sound/MusicSystem.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/PavrelEngine.h"

namespace PretendTesting {

void MusicSystem::StartSystem(Pavrel::Core::PavrelEngine& gameEngine) {
    auto* audio = gameEngine.GetSystem<Pavrel::Audio::AudioSystem>();
    // Without an audio system or manager, no sound starts.
    if (auto* sfx = audio ? audio->GetManager<Pavrel::Audio::SfxManager>() : nullptr)
        sfx->PlaySound(m_music, -1, 0.0f, false);
}

}  // namespace PretendTesting
