#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"
#include "pretend/save/KVData.h"

namespace Pavrel::Pretend {

// The saved pairs of one object or record, in insertion order; a key may occur
// more than once. Keys and values compare with StringExt::IsEqual (letter case
// ignored).
struct SaveObjectData {
    SaveObjectData() = default;
    explicit SaveObjectData(std::string theId) : id(std::move(theId)) {}

    int32_t Count() const { return int32_t(kv.size()); }
    void Clear() { kv.clear(); }
    // Appends, even when the key is already there.
    void AddPair(KVData data) { kv.push_back(std::move(data)); }
    // Replaces the value of the first pair with the key, else appends.
    void InsertPair(KVData data);
    // Removes the first pair with the key, if any.
    void RemovePair(std::string_view key);
    bool RemovePairWithValue(std::string_view key, std::string_view value);
    // Appends unless an equal key and value pair is there.
    void AddPairWithValue(std::string key, std::string value);

    // The first pair with the key; `pair` points into this record until it changes.
    bool TryGetPair(std::string_view key, KVData*& pair);
    bool TryGetPairWithValue(std::string_view key, std::string_view value, KVData*& pair);
    // The first pair's value; empty when the key is absent.
    bool TryGetString(std::string_view key, std::string& value) const;
    // True only when the key is there and its whole value is a decimal int32;
    // `value` is -1 when the key is absent and 0 when the value does not parse.
    bool TryGetInt(std::string_view key, int32_t& value) const;
    // The values of every pair with the key, in order.
    std::vector<std::string> GetStrings(std::string_view key) const;

    std::string id;
    std::vector<KVData> kv;
    PLATFORM_FIELDS(SaveObjectData, id, kv)

private:
    // index of the first pair with the key (and the value, when given), or -1
    ptrdiff_t Find(std::string_view key, const std::string_view* value = nullptr) const;
};

}  // namespace Pavrel::Pretend
