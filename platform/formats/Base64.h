#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Base64 with the standard alphabet, "=" padding and no line breaks.
std::string Base64Encode(const uint8_t* data, size_t size);
inline std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    return Base64Encode(bytes.data(), bytes.size());
}
// None for text that is not padded Base64 of the standard alphabet.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace Platform
