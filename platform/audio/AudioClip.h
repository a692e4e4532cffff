#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Decoded sound at the mixer's sample rate: 16-bit samples, one or two channels
// interleaved. Shared and never changed once loaded.
struct AudioClip {
    // resource name: the file name without folder and extension ("pop")
    std::string name;
    // "sfx/pop", relative to content/sounds, without extension
    std::string path;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double Seconds() const;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
