#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// The texts the game shows, in the player's language: content/lang/<code>.json,
// one flat object of key -> text per language, keys named after what they say
// ("pick_a_flavour"). English is the base: every key is in it, and a
// language that lacks a key shows the English text (one warning line per key
// when it is read). Read once, when the engine starts.
class TextCatalog {
public:
    static constexpr const char* kBase = "en";
    // not a file: English with every text in brackets and a third longer, so a
    // text that bypasses the catalog stands out, and so does one whose box is tight
    static constexpr const char* kPseudo = "pseudo";

    // The languages of a content folder: its catalog files' names, sorted.
    static std::vector<std::string> Languages(const std::filesystem::path& contentDir);
    // Pseudo-language text of an English one.
    static std::string Pseudo(std::string_view english);

    TextCatalog() = default;
    // English, with `language`'s texts over it; a missing or broken file is an
    // error line and leaves the texts it would have given in English. Content
    // without a lang folder has no texts.
    TextCatalog(const std::filesystem::path& contentDir, std::string language);

    const std::string& Language() const { return m_language; }
    // None when no catalog has the key.
    const std::string* Find(std::string_view key) const;
    // The text of `key` with each "{name}" replaced by its value; the key itself
    // (with an error line) when there is no such text.
    std::string Text(std::string_view key,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values = {}) const;

private:
    std::string m_language = kBase;
    std::unordered_map<std::string, std::string> m_texts;
};

}  // namespace Platform
