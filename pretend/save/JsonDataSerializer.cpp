#include "pretend/save/JsonDataSerializer.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace Pavrel::Serialization {

const Platform::Storage& JsonDataSerializer::GetStorage() const {
    return m_storage ? *m_storage : Platform::Engine::Current().GetStorage();
}

bool JsonDataSerializer::Exists(std::string_view path) const { return GetStorage().Exists(path); }

bool JsonDataSerializer::Delete(std::string_view path) { return GetStorage().Delete(path); }

// Storage writes the error line when the write fails.
bool JsonDataSerializer::SaveRecord(std::string_view path, const void* record, WriteFn write) {
    m_text.clear();
    write(record, m_text);
    return GetStorage().WriteText(path, m_text);
}

bool JsonDataSerializer::LoadRecord(std::string_view path, void* record, ReadFn read) {
    const Platform::Storage& storage = GetStorage();
    if (!storage.Exists(path)) return false;
    const std::optional<std::string> text = storage.ReadText(path);
    std::string error = "the file cannot be opened";
    if (text && read(*text, record, &error)) return true;
    const std::string aside = storage.SetAside(path);
    Platform::Log::Error("save file " + std::string(path) + " is unreadable (" + error + "); " +
                         (aside.empty() ? std::string("it could not be set aside") : "kept as " + aside));
    return false;
}

}  // namespace Pavrel::Serialization
