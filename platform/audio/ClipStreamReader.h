#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform {

// Reads a streamed clip's samples from its file, one chunk at a time, into a
// buffer of its own: a mixer voice holds one while it plays such a clip. It is
// opened on the caller's thread; reads come from the output's thread.
class ClipStreamReader {
public:
    ClipStreamReader() = default;
    ClipStreamReader(ClipStreamReader&& other) noexcept;
    ClipStreamReader& operator=(ClipStreamReader&& other) noexcept;
    ClipStreamReader(const ClipStreamReader&) = delete;
    ClipStreamReader& operator=(const ClipStreamReader&) = delete;
    ~ClipStreamReader() { Close(); }

    // Opens the clip's file for chunks of up to `chunkFrames`; false with `error` when it cannot.
    bool Open(const AudioClip& clip, size_t chunkFrames, std::string& error);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // Up to `frames` frames (at most a chunk) from frame `position`; fewer at
    // the file's end or when it cannot be read.
    size_t Read(size_t position, size_t frames);
    const int16_t* Data() const { return m_buffer.data(); }

private:
    int m_fd = -1;
    int m_channels = 1;
    uint64_t m_offset = 0;
    std::vector<int16_t> m_buffer;
};

}  // namespace Platform
