#include <emscripten.h>

#include "platform/storage/StorageLock.h"
#include "platform/support/Log.h"

// The page takes the browser's lock on its storage (navigator.locks, the same
// name in every tab of the game's origin) before the game starts, and holds it
// for as long as the page lives; a second tab finds it taken.
// clang-format off
EM_JS(int, pavrel_storage_lock_state, (), {
    return Module.storageLock === 'held' ? 1 : Module.storageLock === 'taken' ? 0 : -1;
});
// clang-format on

namespace Platform {

// m_fd only tells whether the page holds the lock: 0 held, -1 not locked.
StorageLock::~StorageLock() = default;

std::unique_ptr<StorageLock> StorageLock::Take(const std::filesystem::path& folder, std::string& error) {
    switch (pavrel_storage_lock_state()) {
        case 1:
            return std::unique_ptr<StorageLock>(new StorageLock(0));
        case 0:
            error = "another game is running on the storage folder " + folder.string();
            return nullptr;
        default:
            Log::Warning("cannot lock the storage folder " + folder.string() + ": this browser has no locks");
            return std::unique_ptr<StorageLock>(new StorageLock(-1));
    }
}

}  // namespace Platform
