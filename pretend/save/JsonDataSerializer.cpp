/*
 * Carries record text between the caller's read and write callbacks and a storage, either
 * m_storage or the current engine's. When an existing file cannot be loaded, it is set aside; if
 * that fails too, its path goes into m_kept and later saves to it are refused, so the unreadable
 * data is not overwritten.
 */
#include "pretend/save/JsonDataSerializer.h"

#include "platform/Engine.h"
#include "platform/support/Log.h"

namespace Pavrel::Serialization {

const Platform::Storage& JsonDataSerializer::GetStorage() const {
    return m_storage ? *m_storage : Platform::Engine::Current().GetStorage();
}

bool JsonDataSerializer::Exists(std::string_view path) const { return GetStorage().Exists(path); }

bool JsonDataSerializer::Delete(std::string_view path) { return GetStorage().Delete(path); }

// Storage writes the error line when the write fails.
bool JsonDataSerializer::SaveRecord(std::string_view path, const void* record, WriteFn write) {
    if (m_kept.contains(std::string(path))) {
        Platform::Log::Error("save file " + std::string(path) +
                             " is not written: it could not be read nor set aside, and is kept as it is");
        return false;
    }
    // The buffer outlives the call and write appends to it, so the previous record's text must go
    // first.
    m_text.clear();
    write(record, m_text);
    return GetStorage().WriteText(path, m_text);
}

bool JsonDataSerializer::LoadRecord(std::string_view path, void* record, ReadFn read) {
    const Platform::Storage& storage = GetStorage();
    if (!storage.Exists(path)) return false;
    const std::optional<std::string> text = storage.ReadText(path);
    // This message stands when ReadText gives nothing, because read is then not called to set its
    // own.
    std::string error = "the file cannot be opened";
    std::vector<std::string> notes;
    const bool ok = text && read(*text, record, &error, &notes);
    // Notes are logged even when the load succeeds, since an out-of-range value loses only itself,
    // not the record.
    for (const std::string& note : notes)
        Platform::Log::Error("save file " + std::string(path) + ": " + note + "; the default is kept");
    if (ok) return true;
    const std::string aside = storage.SetAside(path);
    // A file that stays where it was must not be replaced by a fresh one.
    if (aside.empty()) m_kept.insert(std::string(path));
    Platform::Log::Error("save file " + std::string(path) + " is unreadable (" + error + "); " +
                         (aside.empty() ? std::string("it could not be set aside and will not be written")
                                        : "kept as " + aside));
    return false;
}

}  // namespace Pavrel::Serialization
