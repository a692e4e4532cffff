#pragma once

namespace Pavrel::Audio {

// A manager the audio system collects from its subtree, initialises once, ticks
// every frame and tells of every scene change.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    virtual void OnChangeScene(int idx) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Pavrel::Audio
