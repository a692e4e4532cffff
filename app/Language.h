#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// The catalog (one of `languages`, the codes of content/lang) for a locale, in
// the desktop's form ("de_DE.UTF-8", "pt_BR") or a browser's ("pt-BR", "fr"):
// the catalog of that language and region, else of that language alone (or its
// one regional catalog: "pt_PT" reads "pt-BR"), else English. Letter case does
// not matter; "C", "POSIX" and an empty locale are English.
std::string LanguageFor(std::string_view locale, const std::vector<std::string>& languages);

// The catalog `--lang CODE` asks for, by the same fallback, or the pseudo-language;
// none (with `error` set) when CODE's language has no catalog.
std::optional<std::string> LanguageOfOption(std::string_view code, const std::vector<std::string>& languages,
                                            std::string& error);

// The game's language: the one `--lang CODE` asks for when given, else the
// catalog for `locale` (the desktop's, or the browser's in the page); none (with
// `error` set) as LanguageOfOption.
std::optional<std::string> ChooseLanguage(std::string_view code, std::string_view locale,
                                          const std::vector<std::string>& languages, std::string& error);

// The desktop's locale for messages: LC_ALL, LC_MESSAGES, LANG, the first one set.
std::string DesktopLocale();

}  // namespace App
