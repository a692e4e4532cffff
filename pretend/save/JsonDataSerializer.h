#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/storage/Storage.h"
#include "pretend/save/IDataSerializer.h"

namespace Pavrel::Serialization {

// Save files as compact JSON in the storage folder; paths may be relative to it or
// absolute. Every write is atomic (Storage). A file that exists but cannot be read
// is renamed aside ("<name>.bad-N") with an error line, so that it is never
// overwritten, and Load reports none.
class JsonDataSerializer final : public IDataSerializer {
public:
    // Works on the current engine's storage folder.
    JsonDataSerializer() = default;
    explicit JsonDataSerializer(const Platform::Storage& storage) : m_storage(&storage) {}

    bool Exists(std::string_view path) const override;
    bool Delete(std::string_view path) override;

protected:
    bool SaveRecord(std::string_view path, const void* record, WriteFn write) override;
    bool LoadRecord(std::string_view path, void* record, ReadFn read) override;

private:
    const Platform::Storage& GetStorage() const;

    const Platform::Storage* m_storage = nullptr;
    // kept between saves so that its capacity is reused
    std::string m_text;
    // unreadable files that could not be set aside: never overwritten
    std::unordered_set<std::string> m_kept;
};

}  // namespace Pavrel::Serialization
