#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

// Holds the storage folder for one running game: two games writing one folder
// would each save over the other's state. The lock goes with the process, so a
// killed game leaves none behind.
class StorageLock {
public:
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    // None, with `error` set to one line, when another process holds the folder.
    // A folder where no lock file can be made (read only) is not locked: a warning
    // says so, and the writes there report their own failures.
    static std::unique_ptr<StorageLock> Take(const std::filesystem::path& folder, std::string& error);

    // Whether this process alone writes the folder.
    bool Held() const { return m_fd >= 0; }

private:
    explicit StorageLock(int fd) : m_fd(fd) {}
    // -1 when the folder could not be locked
    int m_fd;
};

}  // namespace Platform
