/*
 * Opens the WAV writer at the mixer's rate and channel count, and closes it on destruction so that
 * a failed write gets logged.
 */
#include "platform/audio/FileAudioOutput.h"

#include "platform/audio/Mixer.h"
#include "platform/support/Log.h"

namespace Platform {

FileAudioOutput::FileAudioOutput(const std::filesystem::path& file)
    : m_path(file), m_writer(file, Mixer::kSampleRate, Mixer::kChannels) {}

FileAudioOutput::~FileAudioOutput() {
    if (m_writer.IsOpen() && !m_writer.Close())
        Log::Error("sound file " + m_path.string() + " could not be written whole");
}

}  // namespace Platform
