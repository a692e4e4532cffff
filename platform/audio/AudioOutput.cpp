/*
 * Builds the outputs and hands ownership to the caller; a device or file that does not open is
 * replaced by the null output, so callers get an output that works without checking for failure.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/DeviceAudioOutput.h"
#include "platform/audio/FileAudioOutput.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/support/Log.h"

namespace Platform {

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto device = std::make_unique<DeviceAudioOutput>();
    if (device->IsOpen()) return device;
    // Error() is read here because the failed device is destroyed when this function returns.
    Log::Warning("no sound device (" + device->Error() + "): the game runs silently");
    return OpenNull();
}

std::unique_ptr<AudioOutput> AudioOutput::OpenFile(const std::filesystem::path& file) {
    auto out = std::make_unique<FileAudioOutput>(file);
    if (out->IsOpen()) return out;
    Log::Error("sound file " + file.string() + " cannot be created");
    return OpenNull();
}

std::unique_ptr<AudioOutput> AudioOutput::OpenNull() { return std::make_unique<NullAudioOutput>(); }

}  // namespace Platform
