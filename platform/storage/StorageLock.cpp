/*
 * Takes an exclusive flock on a .lock file in the folder and keeps its descriptor for the object's
 * lifetime; closing it lets the lock go. Take ends in one of three ways: a held lock, an object
 * with -1 after a warning, or null with the error set.
 */
#include "platform/storage/StorageLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/support/Log.h"

namespace Platform {

StorageLock::~StorageLock() {
    if (m_fd >= 0) ::close(m_fd);
}

std::unique_ptr<StorageLock> StorageLock::Take(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ".lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Log::Warning("cannot lock the storage folder " + folder.string() + ": " + std::strerror(errno));
        return std::unique_ptr<StorageLock>(new StorageLock(-1));
    }
    // LOCK_NB makes a folder held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            error = "another game is running on the storage folder " + folder.string();
            return nullptr;
        }
        Log::Warning("cannot lock the storage folder " + folder.string() + ": " + std::strerror(err));
        return std::unique_ptr<StorageLock>(new StorageLock(-1));
    }
    return std::unique_ptr<StorageLock>(new StorageLock(fd));
}

}  // namespace Platform
