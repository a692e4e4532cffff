#include <stdio.h>

#include <cerrno>

#include "platform/storage/RenameNoReplace.h"

namespace Platform {

// The page's file system has neither no-replace renames nor hard links. Its one
// writer (the storage lock keeps other tabs from writing) looks before it renames.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace Platform
