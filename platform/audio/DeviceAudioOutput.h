#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace Platform {

// The sound device through SDL: the device's thread pulls the mixer in its
// callback, so sound goes on evenly while a frame takes long (a scene load).
class DeviceAudioOutput final : public AudioOutput {
public:
    // frames per device buffer: 10.7 ms at 48 kHz
    static constexpr int kBufferFrames = 512;

    // Check IsOpen; Error() says why it is not.
    DeviceAudioOutput();
    ~DeviceAudioOutput() override;
    DeviceAudioOutput(const DeviceAudioOutput&) = delete;
    DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;

    bool IsOpen() const { return m_device != 0; }
    const std::string& Error() const { return m_error; }
    // The buffer the device granted, in frames and in seconds.
    int BufferFrames() const { return m_bufferFrames; }
    double BufferSeconds() const;

    void EndFrame(float) override {}
    const char* Kind() const override { return "device"; }

private:
    uint32_t m_device = 0;
    int m_bufferFrames = 0;
    bool m_subsystem = false;
    std::string m_error;
};

}  // namespace Platform
