/*
 * Reads a whole regular file into a string or a byte vector, both through the one template
 * ReadWhole. The file is opened first, and its type and size are then checked on the open
 * descriptor, so they belong to the very file being read. Failures give an empty optional.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/support/Log.h"

namespace Platform {
namespace {
template <class Out>
std::optional<Out> ReadWhole(const std::filesystem::path& file, size_t maxBytes) {
    // Not blocking: opening a pipe would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    // Closes the descriptor on each way out from here on, also when growing the buffer throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        Log::Error(file.string() + " is not a regular file: not read");
        return std::nullopt;
    }
    if (uint64_t(st.st_size) > maxBytes) {
        Log::Error(file.string() + " is larger than " + std::to_string(maxBytes) + " bytes: not read");
        return std::nullopt;
    }
    Out out;
    // Sized once from the file's length and filled by reads; a file that grows
    // meanwhile is read up to the cap and no further.
    out.resize(size_t(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            // The buffer may grow one byte past the cap to tell a full file from one too large:
            // with a cap of 100, a file of 100 bytes ends with a read of 0, while a 101st byte is
            // refused below.
            if (out.size() >= maxBytes + 1) break;
            out.resize(std::min(maxBytes + 1, out.size() + 65536));
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += size_t(n);
    }
    if (got > maxBytes) {
        Log::Error(file.string() + " is larger than " + std::to_string(maxBytes) + " bytes: not read");
        return std::nullopt;
    }
    out.resize(got);
    return out;
}
}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& file, size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes) {
    return ReadWhole<std::vector<uint8_t>>(file, maxBytes);
}

}  // namespace Platform
