#pragma once
#include "platform/audio/SteppedAudioOutput.h"

namespace Platform {

// Mixes and drops the sound, so that clips still end on time; needs no device.
class NullAudioOutput final : public SteppedAudioOutput {
public:
    const char* Kind() const override { return "null"; }

protected:
    void Write(const int16_t*, size_t) override {}
};

}  // namespace Platform
