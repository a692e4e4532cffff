#pragma once
#include <filesystem>

namespace Platform {

// Renames `from` to `to` unless `to` exists; 0 when renamed, else the errno
// (EEXIST for a taken name). A taken name is never replaced.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Platform
