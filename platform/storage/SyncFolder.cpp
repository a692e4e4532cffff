/*
 * Opens the folder itself and fsyncs it, so that directory entries changed by a rename reach the
 * device.
 */
#include "platform/storage/SyncFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

bool SyncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

}  // namespace Platform
