#pragma once
#include <memory>

#include "platform/audio/AudioOutput.h"

namespace App {

struct Options;

// Where the game's sound goes: the --audio-out WAV file when one is named, nowhere
// in a headless run, otherwise the sound device (with one warning and silence
// when there is none).
class AudioHook {
public:
    AudioHook(const Options& options, bool headless);

    // After every frame: the file and null outputs mix exactly this frame's dt.
    void EndFrame(float dt) { m_output->EndFrame(dt); }
    // Whether nothing is lost when the process ends without closing the output:
    // true for the device, false for a sound file, which is completed on destruction.
    bool GoesWithProcess() const;

private:
    std::unique_ptr<Platform::AudioOutput> m_output;
};

}  // namespace App
