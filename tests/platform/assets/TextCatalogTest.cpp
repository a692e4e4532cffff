/*
 * Writes small language files into a temporary content folder and checks which text a TextCatalog
 * gives for a key. A key is looked up in the chosen language first, then in English, and Text at
 * last shows the key itself. Broken or missing files and bad language codes end in English with an
 * error line, so the tests read the log next to the texts. The log is shared, which is why the
 * fixture clears it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/assets/TextCatalog.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"

using Platform::LogLevel;
using Platform::TextCatalog;

namespace {
class Catalogs : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::Clear();
        std::filesystem::create_directories(m_content.Path() / "lang");
        Write("en", R"({"yummy": "Yummy!", "sum": "what is {a} plus {b}?", "accept": "Accept"})");
    }
    void Write(const std::string& language, const std::string& json) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a catalog reads it.
        std::ofstream(m_content.Path() / "lang" / (language + ".json")) << json;
    }
    // Counts matching lines, where Log::Contains could not tell one warning from two.
    static size_t LinesWith(LogLevel level, std::string_view fragment) {
        const auto& lines = Platform::Log::Lines();
        return size_t(std::count_if(lines.begin(), lines.end(), [&](const Platform::LogLine& l) {
            return l.level == level && l.text.find(fragment) != std::string::npos;
        }));
    }
    Testing::TempFolder m_content;
};
}  // namespace

TEST_F(Catalogs, ALanguageShowsItsOwnTextsAndEnglishForTheKeysItLacksSayingSoOncePerKey) {
    Write("de", R"({"yummy": "Lecker!", "sum": "Wie viel ist {a} plus {b}?"})");
    const TextCatalog texts(m_content.Path(), "de");
    EXPECT_EQ(texts.Language(), "de");
    EXPECT_EQ(*texts.Find("yummy"), "Lecker!");
    EXPECT_EQ(*texts.Find("accept"), "Accept");
    EXPECT_EQ(texts.Find("nothing"), nullptr);
    EXPECT_EQ(LinesWith(LogLevel::Warning, "has no \"accept\": it is shown in English"), 1u);
    // The broader fragment still counts one: "nothing" is missing in English as well and adds no
    // fallback warning.
    EXPECT_EQ(LinesWith(LogLevel::Warning, "has no"), 1u);
    EXPECT_EQ(texts.Text("sum", {{"a", "drei"}, {"b", "vier"}}), "Wie viel ist drei plus vier?");
}

TEST_F(Catalogs, AMissingTextIsAnErrorLineAndShowsItsKey) {
    const TextCatalog texts(m_content.Path(), "en");
    EXPECT_EQ(texts.Text("nothing"), "nothing");
    EXPECT_TRUE(Platform::Log::Contains(LogLevel::Error, "no text \"nothing\" in the catalog"));
}

TEST_F(Catalogs, APlaceholderValueThatLooksLikeAPlaceholderIsNotFilledAgain) {
    const TextCatalog texts(m_content.Path(), "en");
    // Filling one placeholder after the other over the whole text would turn the inserted {b} into
    // {a}; each value must go in untouched.
    EXPECT_EQ(texts.Text("sum", {{"a", "{b}"}, {"b", "{a}"}}), "what is {b} plus {a}?");
}

namespace {
// A broken catalog file and a fragment of the error line it must cause; name becomes part of the
// test's name.
struct BrokenCase {
    const char* name;
    const char* json;
    const char* error;
};
// Found by GoogleTest through the argument's type, so that a failure prints the case's name.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
class BrokenCatalogs : public Catalogs, public ::testing::WithParamInterface<BrokenCase> {};
}  // namespace

TEST_P(BrokenCatalogs, AreErrorLinesAndLeaveEnglish) {
    Write("fr", GetParam().json);
    const TextCatalog texts(m_content.Path(), "fr");
    // The French file offers no usable "accept" in any of the cases, so the English text has to
    // show.
    EXPECT_EQ(*texts.Find("accept"), "Accept");
    EXPECT_TRUE(Platform::Log::Contains(LogLevel::Error, GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCatalogs,
    ::testing::Values(BrokenCase{"NotJson", "{\"accept\": \"Accepter\"", "is not a JSON object of texts"},
                      BrokenCase{"NotAnObject", "[\"Accepter\"]", "is not a JSON object of texts"},
                      BrokenCase{"NotAText", R"({"accept": 7, "yummy": "Miam !"})", "\"accept\" is not a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Catalogs, AMissingLanguageFileIsAnErrorLineAndEnglish) {
    const TextCatalog texts(m_content.Path(), "it");
    EXPECT_EQ(*texts.Find("yummy"), "Yummy!");
    EXPECT_TRUE(Platform::Log::Contains(LogLevel::Error, "cannot be read: its texts are shown in English"));
}

TEST_F(Catalogs, ACodeThatIsNotAPlainNameReadsNoFileBesideTheCatalogs) {
    // a catalog outside content/lang that the code would reach
    std::ofstream(m_content.Path() / "evil.json") << R"({"yummy": "pwned"})";
    // From content/lang this path leads to the evil.json just written. As that file exists,
    // "Yummy!" shows that the code was refused and not merely that nothing was found.
    const TextCatalog texts(m_content.Path(), "../evil");
    EXPECT_EQ(texts.Language(), "en");
    EXPECT_EQ(*texts.Find("yummy"), "Yummy!");
    EXPECT_TRUE(Platform::Log::Contains(LogLevel::Error, "is not a language code"));
}

TEST_F(Catalogs, ThePseudoLanguageBracketsEveryTextAndLengthensItByAThird) {
    const TextCatalog texts(m_content.Path(), TextCatalog::kPseudo);
    // Six letters give two tildes, a third of the length.
    EXPECT_EQ(*texts.Find("yummy"), "[Yummy! ~~]");
    EXPECT_EQ(*texts.Find("accept"), "[Accept ~~]");
    // placeholders survive
    EXPECT_EQ(texts.Text("sum", {{"a", "two"}, {"b", "six"}}), "[what is two plus six? ~~~~~~~]");
    // The letters that take two bytes in UTF-8 must come through whole.
    EXPECT_EQ(TextCatalog::Pseudo("Größe"), "[Größe ~~]");
}

TEST_F(Catalogs, TheLanguagesAreTheCatalogFiles) {
    Write("pt-BR", "{}");
    Write("de", "{}");
    std::ofstream(m_content.Path() / "lang" / "notes.txt") << "not a catalog";
    // Sorted by name, not in the order written; "en" comes from SetUp, and notes.txt is left out
    // as it is no .json file.
    EXPECT_EQ(TextCatalog::Languages(m_content.Path()), (std::vector<std::string>{"de", "en", "pt-BR"}));
}
