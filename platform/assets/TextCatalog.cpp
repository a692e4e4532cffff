#include "platform/assets/TextCatalog.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/support/Log.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {
fs::path CatalogFile(const fs::path& contentDir, std::string_view language) {
    return contentDir / "lang" / (std::string(language) + ".json");
}

// The texts of one catalog file; false (after an error line) when it is missing or not
// an object of texts. Values that are not text are error lines and left out.
bool ReadCatalog(const fs::path& file, std::unordered_map<std::string, std::string>& out) {
    const auto text = ReadFileText(file);
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        Log::Error("catalog " + file.string() + (text ? " is not a JSON object of texts" : " cannot be read") +
                   ": its texts are shown in English");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string())
            out[it.key()] = it->get<std::string>();
        else
            Log::Error("catalog " + file.string() + ": \"" + it.key() + "\" is not a text");
    }
    return true;
}

size_t Codepoints(std::string_view s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

std::vector<std::string> TextCatalog::Languages(const fs::path& contentDir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(contentDir / "lang", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) out.push_back(it->path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string TextCatalog::Pseudo(std::string_view english) {
    // a third longer in letters, as the longest translations run; placeholders stay whole
    const size_t extra = (Codepoints(english) + 2) / 3;
    return "[" + std::string(english) + " " + std::string(extra, '~') + "]";
}

TextCatalog::TextCatalog(const fs::path& contentDir, std::string language) : m_language(std::move(language)) {
    std::error_code ec;
    // content without a lang folder shows only the texts its scenes spell out
    if (!fs::is_directory(contentDir / "lang", ec)) return;
    ReadCatalog(CatalogFile(contentDir, kBase), m_texts);
    // a code names a file of content/lang and nothing beside it
    const bool plain = !m_language.empty() && std::all_of(m_language.begin(), m_language.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    if (!plain) {
        Log::Error("\"" + m_language + "\" is not a language code: the texts are shown in English");
        m_language = kBase;
    }
    if (m_language == kPseudo) {
        for (auto& [key, text] : m_texts) text = Pseudo(text);
        return;
    }
    if (m_language == kBase) return;
    const fs::path file = CatalogFile(contentDir, m_language);
    std::unordered_map<std::string, std::string> own;
    if (!ReadCatalog(file, own)) return;
    std::vector<std::string> missing;
    for (auto& [key, text] : m_texts) {
        if (auto it = own.find(key); it != own.end())
            text = std::move(it->second);
        else
            missing.push_back(key);
    }
    std::sort(missing.begin(), missing.end());
    for (const std::string& key : missing)
        Log::Warning("catalog " + file.string() + " has no \"" + key + "\": it is shown in English");
}

const std::string* TextCatalog::Find(std::string_view key) const {
    const auto it = m_texts.find(std::string(key));
    return it == m_texts.end() ? nullptr : &it->second;
}

std::string TextCatalog::Text(std::string_view key,
                              std::initializer_list<std::pair<std::string_view, std::string_view>> values) const {
    const std::string* found = Find(key);
    if (!found) {
        Log::Error("no text \"" + std::string(key) + "\" in the catalog");
        return std::string(key);
    }
    // one pass over the text, so a value that reads like a placeholder stays as it is
    std::string out;
    for (size_t at = 0; at < found->size();) {
        const auto hit = std::find_if(values.begin(), values.end(), [&](const auto& v) {
            return found->compare(at, v.first.size() + 2, "{" + std::string(v.first) + "}") == 0;
        });
        if (hit != values.end()) {
            out += hit->second;
            at += hit->first.size() + 2;
        } else {
            out += (*found)[at++];
        }
    }
    return out;
}

}  // namespace Platform
