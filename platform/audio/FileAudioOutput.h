#pragma once
#include <filesystem>

#include "platform/audio/SteppedAudioOutput.h"
#include "platform/audio/Wav.h"

namespace Platform {

// Writes everything the mixer plays to a WAV file, one frame's dt at a time.
class FileAudioOutput final : public SteppedAudioOutput {
public:
    explicit FileAudioOutput(const std::filesystem::path& file);
    ~FileAudioOutput() override;

    bool IsOpen() const { return m_writer.IsOpen(); }
    const char* Kind() const override { return "file"; }

protected:
    void Write(const int16_t* samples, size_t frames) override { m_writer.Append(samples, frames); }

private:
    std::filesystem::path m_path;
    WavFileWriter m_writer;
};

}  // namespace Platform
