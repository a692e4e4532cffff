#include <emscripten.h>

#include "platform/storage/SyncFolder.h"

// The page keeps its storage folder in memory and copies it into the browser's
// IndexedDB: every finished write starts that copy at once (the page's
// storageSync, which runs one copy at a time and another after it when more
// was written meanwhile), ahead of the page going hidden or away.
// clang-format off
EM_JS(void, pavrel_storage_written, (), {
    if (Module.storageSync) Module.storageSync();
});
// clang-format on

namespace Platform {

bool SyncFolder(const std::filesystem::path&) {
    pavrel_storage_written();
    return true;
}

}  // namespace Platform
