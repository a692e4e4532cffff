/*
 * Stores an object's saved values as a flat list of pairs and reads them back through one linear
 * search, Find, that stops at the first match. Plain adds may leave several pairs under one key;
 * single-value reads then see the oldest one, and GetStrings returns them all.
 */
#include "pretend/save/SaveObjectData.h"

#include <charconv>

#include "core/StringExt.h"

namespace Pavrel::Pretend {

ptrdiff_t SaveObjectData::Find(std::string_view key, const std::string_view* value) const {
    for (size_t i = 0; i < kv.size(); ++i)
        if (StringExt::IsEqual(kv[i].k, key) && (!value || StringExt::IsEqual(kv[i].v, *value)))
            return ptrdiff_t(i);
    return -1;
}

void SaveObjectData::InsertPair(KVData data) {
    if (const ptrdiff_t i = Find(data.k); i >= 0)
        kv[size_t(i)].v = std::move(data.v);
    else
        kv.push_back(std::move(data));
}

// With the pairs a=1 and a=2, removing "a" leaves a=2, which the next lookup of "a" then finds.
void SaveObjectData::RemovePair(std::string_view key) {
    if (const ptrdiff_t i = Find(key); i >= 0) kv.erase(kv.begin() + i);
}

bool SaveObjectData::RemovePairWithValue(std::string_view key, std::string_view value) {
    const ptrdiff_t i = Find(key, &value);
    if (i < 0) return false;
    kv.erase(kv.begin() + i);
    return true;
}

void SaveObjectData::AddPairWithValue(std::string key, std::string value) {
    // The view lets Find compare the value before emplace_back moves the string away.
    const std::string_view v = value;
    if (Find(key, &v) < 0) kv.emplace_back(std::move(key), std::move(value));
}

bool SaveObjectData::TryGetPair(std::string_view key, KVData*& pair) {
    const ptrdiff_t i = Find(key);
    pair = i >= 0 ? &kv[size_t(i)] : nullptr;
    return pair != nullptr;
}

bool SaveObjectData::TryGetPairWithValue(std::string_view key, std::string_view value, KVData*& pair) {
    const ptrdiff_t i = Find(key, &value);
    pair = i >= 0 ? &kv[size_t(i)] : nullptr;
    return pair != nullptr;
}

bool SaveObjectData::TryGetString(std::string_view key, std::string& value) const {
    const ptrdiff_t i = Find(key);
    value = i >= 0 ? kv[size_t(i)].v : std::string();
    return i >= 0;
}

bool SaveObjectData::TryGetInt(std::string_view key, int32_t& value) const {
    const ptrdiff_t i = Find(key);
    if (i < 0) {
        value = -1;
        return false;
    }
    const std::string& text = kv[size_t(i)].v;
    const char* end = text.data() + text.size();
    int32_t parsed = 0;
    // from_chars takes no leading space or plus sign and stops at the first character that is not
    // a digit. "12" gives 12; "12x" stops before `end`, so it counts as a failure and gives 0, as
    // does a number too large for int32.
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    const bool ok = !text.empty() && ec == std::errc() && ptr == end;
    value = ok ? parsed : 0;
    return ok;
}

std::vector<std::string> SaveObjectData::GetStrings(std::string_view key) const {
    std::vector<std::string> values;
    for (const KVData& pair : kv)
        if (StringExt::IsEqual(pair.k, key)) values.push_back(pair.v);
    return values;
}

}  // namespace Pavrel::Pretend
