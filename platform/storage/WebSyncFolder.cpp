#include "platform/storage/SyncFolder.h"

namespace Platform {

// The page's storage folder is in memory. Its journal (web/shell.js) kept each
// rename into it in the browser's localStorage before the rename was made, and
// started the folder's copy into IndexedDB after it; a rename the journal
// refused failed as a full disk does.
bool SyncFolder(const std::filesystem::path&) { return true; }

}  // namespace Platform
