#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fields.h"

namespace Pavrel::Serialization {

// Writes records to files and reads them back. A record's text is given by its
// field list (compact JSON, keys in declaration order); a serializer decides where
// the text goes and what happens when it cannot be written or read.
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Replaces the file at `path` with `data`; false, after an error line, when the
    // write failed (the previous file is then intact).
    template <Platform::HasFields T>
    bool Save(const T& data, std::string_view path) {
        return SaveRecord(path, &data, [](const void* record, std::string& out) {
            Platform::JsonWriter writer(out);
            Platform::WriteValue(writer, *static_cast<const T*>(record));
        });
    }

    // The file read back into a new T: keys the text lacks keep T's zero values and
    // keys T lacks are ignored. None when there is no file, or when it could not be
    // read (after an error line).
    template <Platform::HasFields T>
    std::optional<T> Load(std::string_view path) {
        std::optional<T> record(std::in_place);
        if (!LoadRecord(path, &*record,
                        [](std::string_view text, void* out, std::string* error, std::vector<std::string>* notes) {
                            return Platform::FromJsonText(text, *static_cast<T*>(out), error, notes);
                        }))
            record.reset();
        return record;
    }

    virtual bool Exists(std::string_view path) const = 0;
    // True when a file was deleted.
    virtual bool Delete(std::string_view path) = 0;

protected:
    // Appends the record's text to `out`.
    using WriteFn = void (*)(const void* record, std::string& out);
    // Reads `text` into the record; false with `error` set when it does not parse.
    // `notes` names the values that were out of range and kept their defaults.
    using ReadFn = bool (*)(std::string_view text, void* record, std::string* error,
                            std::vector<std::string>* notes);

    virtual bool SaveRecord(std::string_view path, const void* record, WriteFn write) = 0;
    virtual bool LoadRecord(std::string_view path, void* record, ReadFn read) = 0;
};

}  // namespace Pavrel::Serialization
