#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Sound at the mixer's sample rate: 16-bit samples, one or two channels
// interleaved, decoded into memory or, for long clips (music), played from
// their file a chunk at a time. Shared and never changed once loaded.
struct AudioClip {
    // Where a streamed clip's samples lie in its file.
    struct Stream {
        std::filesystem::path file;
        uint64_t offset = 0;
        size_t frames = 0;
    };

    // resource name: the file name without folder and extension ("pop")
    std::string name;
    // "sfx/pop", relative to content/sounds, without extension
    std::string path;
    int channels = 1;
    // empty for a streamed clip
    std::vector<int16_t> samples;
    std::optional<Stream> stream;

    size_t Frames() const {
        if (stream) return stream->frames;
        return channels > 0 ? samples.size() / size_t(channels) : 0;
    }
    double Seconds() const;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
