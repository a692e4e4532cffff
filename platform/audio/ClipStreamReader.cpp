/*
 * Fills one buffer with 16-bit samples by positioned reads, so no file cursor is kept and frames
 * may be asked for in any order. Open sizes the buffer and has to succeed before Read returns
 * anything. Close drops only the descriptor, and Data shows the latest Read until the next one
 * overwrites it.
 */
#include "platform/audio/ClipStreamReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform {

ClipStreamReader::ClipStreamReader(ClipStreamReader&& other) noexcept { *this = std::move(other); }

ClipStreamReader& ClipStreamReader::operator=(ClipStreamReader&& other) noexcept {
    if (this != &other) {
        Close();
        // The source keeps -1, so its destructor cannot close the descriptor that moved here.
        m_fd = std::exchange(other.m_fd, -1);
        m_channels = other.m_channels;
        m_offset = other.m_offset;
        m_buffer = std::move(other.m_buffer);
    }
    return *this;
}

bool ClipStreamReader::Open(const AudioClip& clip, size_t chunkFrames, std::string& error) {
    Close();
    if (!clip.stream) {
        error = "it is not streamed";
        return false;
    }
    m_fd = ::open(clip.stream->file.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    m_channels = clip.channels;
    m_offset = clip.stream->offset;
    m_buffer.resize(chunkFrames * size_t(m_channels));
    return true;
}

void ClipStreamReader::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

size_t ClipStreamReader::Read(size_t position, size_t frames) {
    if (m_fd < 0) return 0;
    const size_t frameBytes = size_t(m_channels) * sizeof(int16_t);
    const size_t want = std::min(frames * size_t(m_channels), m_buffer.size()) * sizeof(int16_t);
    auto* out = reinterpret_cast<char*>(m_buffer.data());
    size_t got = 0;
    while (got < want) {
        const ssize_t n = ::pread(m_fd, out + got, want - got, off_t(m_offset + position * frameBytes + got));
        // A signal can interrupt the read before any byte arrives; that is retried, not taken as
        // the end.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    // A partial last frame is dropped: 10 bytes of stereo count as 2 frames.
    return got / frameBytes;
}

}  // namespace Platform
