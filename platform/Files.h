#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A whole file in one read; none when it cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

}  // namespace Platform
