#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Platform {

// An output driven by the frame loop: each frame mixes the samples that bring
// the total up to the frames' summed time, so no fraction of a sample is lost
// from frame to frame.
class SteppedAudioOutput : public AudioOutput {
public:
    void EndFrame(float dt) final;
    // Samples mixed so far, per channel.
    uint64_t FramesMixed() const { return m_mixed; }

protected:
    virtual void Write(const int16_t* samples, size_t frames) = 0;

private:
    double m_seconds = 0.0;
    uint64_t m_mixed = 0;
    std::vector<int16_t> m_buffer;
};

}  // namespace Platform
