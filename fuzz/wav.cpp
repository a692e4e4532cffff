// WAV decoding of sound clips.
#include <cstdint>
#include <cstdlib>

#include "platform/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto wav = Platform::DecodeWav(data, size);
    // Input the decoder rejects is fine; a decoded clip must hold whole frames, one sample per
    // channel.
    if (wav && wav->channels > 0 && wav->samples.size() % size_t(wav->channels) != 0) std::abort();
    return 0;
}
