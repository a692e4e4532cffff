/*
 * Finds the audio managers below its node and forwards ticks and scene changes to them in tree
 * order.
 */
#include "audio/AudioSystem.h"

#include "platform/scene/Node.h"

namespace Pavrel::Audio {

void AudioSystem::InitSystem() {
    // inactive nodes included, a node before its children
    std::vector<Platform::Behaviour*> behaviours;
    GetNode().CollectBehaviours(behaviours, true);
    // Appends without clearing, so a second call would list each manager twice.
    for (Platform::Behaviour* b : behaviours)
        if (auto* manager = dynamic_cast<IAudioManager*>(b)) m_audioManagers.emplace_back(*b, *manager);
    // Runs after the list is complete, so GetManager can already find every manager.
    for (const auto& manager : m_audioManagers) manager->InitAudioManager();
}

void AudioSystem::UpdateSystem(float dt) {
    for (const auto& manager : m_audioManagers)
        if (IAudioManager* m = manager.Get()) m->UpdateAudio(dt);
}

void AudioSystem::OnChangeScene(int index) {
    for (const auto& manager : m_audioManagers)
        if (IAudioManager* m = manager.Get()) m->OnChangeScene(index);
}

}  // namespace Pavrel::Audio
