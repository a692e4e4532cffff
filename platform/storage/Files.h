#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// bytes a whole-file read takes at most: no file the game reads comes near it
constexpr size_t kMaxFileBytes = size_t(64) << 20;

// A whole regular file in one read; none when it cannot be opened or read, is no
// regular file (a folder, a pipe, a device) or is larger than `maxBytes` (the last
// two with an error line).
std::optional<std::string> ReadFileText(const std::filesystem::path& file, size_t maxBytes = kMaxFileBytes);
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                  size_t maxBytes = kMaxFileBytes);

}  // namespace Platform
