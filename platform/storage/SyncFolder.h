#pragma once
#include <filesystem>

namespace Platform {

// Makes the renames into `folder` durable; false (errno set) when that failed.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace Platform
