/*
 * Checks how the game settles on a language: from a locale name, from the environment and from the
 * command line option. A locale always ends in one of the catalogs, with English as the last
 * resort, while an option that fits none is refused with an error. The last test joins the two and
 * shows that a refused option does not fall back to the locale.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Language.h"

namespace {
// The error text expected further down lists these codes in this order, so a change here has to be
// made there too.
const std::vector<std::string> kLanguages{"de", "en", "es", "fr", "it", "pl", "pt-BR"};

struct LocaleCase {
    const char* locale;
    const char* language;
};
// The quotes keep the empty locale visible in a failure message.
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << '"' << c.locale << '"'; }
class Locales : public ::testing::TestWithParam<LocaleCase> {};
}  // namespace

TEST_P(Locales, PickTheirRegionThenTheirLanguageThenEnglish) {
    EXPECT_EQ(App::LanguageFor(GetParam().locale, kLanguages), GetParam().language);
}

// The encoding and the modifier after the region do not count, nor does the case of the letters.
// Without a catalog for the region the language decides: pt_PT gets pt-BR, the only Portuguese
// one, and ja_JP, which has none, gets English.
INSTANTIATE_TEST_SUITE_P(
    Desktop, Locales,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", "de"}, LocaleCase{"de_AT", "de"}, LocaleCase{"de_CH.UTF-8@euro", "de"},
                      LocaleCase{"pt_BR.UTF-8", "pt-BR"}, LocaleCase{"pt_PT.UTF-8", "pt-BR"},
                      LocaleCase{"fr_CA.ISO-8859-1", "fr"}, LocaleCase{"pl_PL", "pl"}, LocaleCase{"es_MX", "es"},
                      LocaleCase{"it", "it"}, LocaleCase{"en_GB.UTF-8", "en"}, LocaleCase{"ja_JP.UTF-8", "en"},
                      LocaleCase{"C.UTF-8", "en"}, LocaleCase{"POSIX", "en"}, LocaleCase{"", "en"},
                      LocaleCase{"dE_de", "de"}));
// what a browser reports
INSTANTIATE_TEST_SUITE_P(Browser, Locales,
                         ::testing::Values(LocaleCase{"pt-BR", "pt-BR"}, LocaleCase{"pt", "pt-BR"},
                                           LocaleCase{"fr-FR", "fr"}, LocaleCase{"en-US", "en"},
                                           LocaleCase{"zh-Hans-CN", "en"}));

TEST(Language, TheDesktopLocaleIsTheFirstOneSetOfLcAllLcMessagesAndLang) {
    // The machine's own settings must not leak in. The variables are then set from the weakest to
    // the strongest, so each new value has to win over those already there.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    EXPECT_EQ(App::DesktopLocale(), "");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(App::DesktopLocale(), "fr_FR.UTF-8");
    setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    EXPECT_EQ(App::DesktopLocale(), "de_DE.UTF-8");
    setenv("LC_ALL", "", 1);  // set but empty counts as not set
    EXPECT_EQ(App::DesktopLocale(), "de_DE.UTF-8");
    setenv("LC_ALL", "pl_PL.UTF-8", 1);
    EXPECT_EQ(App::DesktopLocale(), "pl_PL.UTF-8");
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}

TEST(Language, TheOptionTakesACatalogOfItsLanguageOrThePseudoLanguageAndRefusesOthers) {
    std::string error;
    EXPECT_EQ(App::LanguageOfOption("de", kLanguages, error), "de");
    EXPECT_EQ(App::LanguageOfOption("pt_BR", kLanguages, error), "pt-BR");
    EXPECT_EQ(App::LanguageOfOption("de-AT", kLanguages, error), "de");
    EXPECT_EQ(App::LanguageOfOption("en", kLanguages, error), "en");
    EXPECT_EQ(App::LanguageOfOption("pseudo", kLanguages, error), "pseudo");
    // Checked once for the five calls above: success leaves the error text untouched.
    EXPECT_EQ(error, "");
    // C is a valid locale that means English above, yet as an option it is refused, and so is a
    // path, which must not be taken for a catalog name.
    for (const char* code : {"ja", "../../etc/passwd", "C"}) {
        EXPECT_FALSE(App::LanguageOfOption(code, kLanguages, error)) << code;
        EXPECT_NE(error.find("no catalog of that language (there are de, en, es, fr, it, pl, pt-BR)"),
                  std::string::npos)
            << error;
    }
}

TEST(Language, TheOptionWinsOverTheLocaleWhichChoosesWithoutIt) {
    std::string error;
    EXPECT_EQ(App::ChooseLanguage("", "fr_FR.UTF-8", kLanguages, error), "fr");
    EXPECT_EQ(App::ChooseLanguage("de", "fr_FR.UTF-8", kLanguages, error), "de");
    EXPECT_EQ(App::ChooseLanguage("", "ja_JP.UTF-8", kLanguages, error), "en");
    EXPECT_EQ(error, "");
    EXPECT_FALSE(App::ChooseLanguage("ja", "fr_FR.UTF-8", kLanguages, error)) << "an unknown option is refused, not overruled";
    EXPECT_NE(error.find("--lang ja"), std::string::npos) << error;
}
