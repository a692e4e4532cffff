// The audio room: clips, sources and the mixer; the device, file and null outputs side by side.
#pragma once
#include <filesystem>
#include <memory>

namespace Platform {

// Where the shared mixer's sound goes: the sound device (pulled by the device's
// own thread), a WAV file or nowhere. The file and null outputs are driven by the
// frame loop and mix exactly one frame's `dt` of sound per frame, so a headless
// run sounds the same every time and a clip's timing can be read off the file.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Called once after every frame with that frame's seconds.
    virtual void EndFrame(float dt) = 0;
    // "device", "file" or "null"
    virtual const char* Kind() const = 0;

    // The default sound device; when it cannot be opened, the null output and one
    // warning line, and the game goes on silently.
    static std::unique_ptr<AudioOutput> OpenDevice();
    // A 48 kHz stereo 16-bit WAV file, completed when the output is destroyed; the
    // null output and an error line when the file cannot be created.
    static std::unique_ptr<AudioOutput> OpenFile(const std::filesystem::path& file);
    // Mixes and drops the sound: clips still end on time. Needs no device.
    static std::unique_ptr<AudioOutput> OpenNull();
};

}  // namespace Platform
