/*
 * Picks a text catalog from a locale or a --lang code. Both are first brought to one lower-case,
 * hyphenated form, so desktop and browser spellings compare equal. LanguageFor answers every
 * locale, if need be with the base language; LanguageOfOption builds on it but refuses an answer
 * in another language.
 */
#include "app/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/assets/TextCatalog.h"

namespace App {
namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// "de_DE.UTF-8@euro" -> "de-de"
std::string Tag(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string tag = Lower(locale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}
}  // namespace

std::string LanguageFor(std::string_view locale, const std::vector<std::string>& languages) {
    const std::string tag = Tag(locale);
    const std::string language = tag.substr(0, tag.find('-'));
    const auto find = [&](auto&& match) {
        const auto it = std::find_if(languages.begin(), languages.end(), [&](const std::string& l) { return match(Lower(l)); });
        // The catalog's code is returned as the list spells it; only the comparison is in lower
        // case.
        return it == languages.end() ? std::string() : *it;
    };
    if (language.empty() || language == "c" || language == "posix") return Platform::TextCatalog::kBase;
    // The order is the preference: with "de-CH" and "de-DE" listed, "de_AT" matches neither
    // "de-at" nor "de" and takes "de-CH", the first in the list. The hyphen in the last search
    // keeps a short code from matching a longer one that begins alike.
    for (const std::string& found : {find([&](const std::string& l) { return l == tag; }),
                                     find([&](const std::string& l) { return l == language; }),
                                     find([&](const std::string& l) { return l.rfind(language + "-", 0) == 0; })})
        if (!found.empty()) return found;
    return Platform::TextCatalog::kBase;
}

std::optional<std::string> LanguageOfOption(std::string_view code, const std::vector<std::string>& languages,
                                            std::string& error) {
    if (code == Platform::TextCatalog::kPseudo) return std::string(code);
    const std::string found = LanguageFor(code, languages);
    const std::string tag = Tag(code);
    // Comparing the language parts tells a real match from the fallback: "fr_CA" may be answered
    // by "fr", but a code answered only by the base language is an error.
    if (Lower(found).substr(0, found.find('-')) == tag.substr(0, tag.find('-'))) return found;
    std::string known;
    for (const std::string& l : languages) known += (known.empty() ? "" : ", ") + l;
    error = "--lang " + std::string(code) + ": no catalog of that language (there are " + known + ")";
    return std::nullopt;
}

std::optional<std::string> ChooseLanguage(std::string_view code, std::string_view locale,
                                          const std::vector<std::string>& languages, std::string& error) {
    if (code.empty()) return LanguageFor(locale, languages);
    return LanguageOfOption(code, languages, error);
}

std::string DesktopLocale() {
    // A variable set to an empty string counts as unset, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return "";
}

}  // namespace App
