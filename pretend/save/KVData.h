#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// One saved key/value pair; every saved value is text (integers in decimal).
struct KVData {
    KVData() = default;
    explicit KVData(std::string key) : k(std::move(key)) {}
    KVData(std::string key, std::string val) : k(std::move(key)), v(std::move(val)) {}
    KVData(std::string key, int32_t val) : k(std::move(key)), v(std::to_string(val)) {}

    void Add(int32_t val) { v = std::to_string(val); }
    void Add(std::string val) { v = std::move(val); }

    std::string k;
    std::string v;
    PLATFORM_FIELDS(KVData, k, v)
};

}  // namespace Pavrel::Pretend
