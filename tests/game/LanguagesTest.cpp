// The game in each language of content/lang, played by the game itself: every
// scene of the build list shows its catalog's texts inside their boxes (read from
// the dump's label rects and laid-out extents), and the pseudo-language finds
// any text that bypasses the catalog.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/TextCatalog.h"
#include "platform/formats/Png.h"
#include "platform/storage/Files.h"
#include "tests/common/GoldenImage.h"
#include "tests/common/ProgramRun.h"
#include "tests/common/TestEngine.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

// A file that gives no text is parsed as "null", and malformed JSON comes back as a discarded
// value because exceptions are switched off here. Either way the caller gets something that is not
// an object.
json ReadJson(const fs::path& file) {
    return json::parse(Platform::ReadFileText(file).value_or("null"), nullptr, false);
}
// The conversion to a map throws unless the JSON is an object of strings, so a missing or broken
// catalog fails the test that asked for it instead of passing as an empty one.
std::map<std::string, std::string> Catalog(const std::string& language) {
    return ReadJson(fs::path(PAVREL_CONTENT_DIR) / "lang" / (language + ".json"));
}
// The empty default covers only an object without "scenes"; value() throws on anything that is not
// an object, a missing build.json included.
std::vector<std::string> BuildList() {
    return ReadJson(fs::path(PAVREL_CONTENT_DIR) / "scenes" / "build.json").value("scenes", std::vector<std::string>{});
}
// Being a set, the result ignores order and repeats, so a translation may move a placeholder to
// where its grammar wants it: "{a} of {b}" and "{b}: {a}" give the same set. Only lowercase names
// in braces count.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    const std::regex mark(R"(\{[a-z]+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}
bool HasLetters(const std::string& text) {
    // any byte of a letter: ASCII letters or the start of a multi-byte character
    return std::any_of(text.begin(), text.end(), [](char c) {
        // isalpha is undefined for negative values, and bytes above 0x7F are negative where char
        // is signed, hence the casts. "3/5" has no such byte; "é" is C3 A9 in UTF-8 and counts by
        // its first byte.
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0;
    });
}

// where the menu's "more games" button sits on a 540 x 960 frame (y up)
constexpr int kMoreX = 370, kMoreY = 130;

// The game run headless in one language.
class GameRun : public ::testing::Test {
protected:
    explicit GameRun(std::string language) : m_language(std::move(language)) {}
    // a run whose dump, written on quit, is at Dump()
    Testing::ProgramResult Play(const std::string& options) {
        // The fixed seed keeps random choices the same from run to run. The dump lies inside the
        // storage folder, so emptying that folder also removes the dump of an earlier run.
        return Testing::RunProgram(std::string(PAVREL_GAME_BINARY) + " --headless --seed 7 --lang " + m_language +
                                   " --storage " + m_storage.Path().string() + " --dump " + Dump().string() + " " +
                                   options);
    }
    // Opens the grown-up gate from the menu (the privacy policy accepted before).
    Testing::ProgramResult PlayToTheGate(const std::string& options) {
        // Must come before Play, since the program is given this folder as its storage when it
        // starts.
        Testing::AcceptPrivacyPolicy(m_storage.Path());
        const fs::path script = m_storage.Path() / "gate.json";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program starts. Down at frame 10 and up at frame 12 on the same point
        // make a tap, which leaves 28 of the 40 frames for the gate to open.
        std::ofstream(script) << json::array({{{"frame", 10}, {"down", {kMoreX, kMoreY}}},
                                              {{"frame", 12}, {"up", {kMoreX, kMoreY}}}});
        return Play("--scene menu --frames 40 --script " + script.string() + " " + options);
    }
    fs::path Dump() const { return m_storage.Path() / "tree.json"; }

    const std::string m_language;
    Testing::TempFolder m_storage;
};

class Language : public GameRun, public ::testing::WithParamInterface<std::string> {
protected:
    // GetParam is static, so it can be read here although the GameRun base is constructed before
    // WithParamInterface.
    Language() : GameRun(GetParam()) {}

    // Every label with text in the dump: shown in this language, inside its box.
    void ExpectLabelsInTheirLanguageAndBoxes(const std::string& scene) {
        const json tree = ReadJson(Dump());
        ASSERT_TRUE(tree.is_object()) << scene;
        const auto english = Catalog(Platform::TextCatalog::kBase);
        // For the pseudo-language the English map is only a filler: its labels leave the loop
        // below before this map is read.
        const auto own = GetParam() == Platform::TextCatalog::kPseudo ? english : Catalog(GetParam());
        size_t labels = 0;
        for (const json& node : tree["nodes"]) {
            if (!node.contains("text") || node["text"]["text"] == "") continue;
            ++labels;
            const std::string path = node["path"], text = node["text"]["text"];
            SCOPED_TRACE(scene + ": " + path + ": \"" + text + "\"");
            const json& size = node["rect"]["size"];
            const json& extent = node["text"]["extent"];
            // A failed assertion returns from this helper only; the calling test goes on, for
            // example to its next scene.
            ASSERT_TRUE(extent.is_array());
            // half a unit for rounding
            EXPECT_LE(extent[0].get<float>(), size[0].get<float>() + 0.5f) << "spills sideways";
            EXPECT_LE(extent[1].get<float>(), size[1].get<float>() + 0.5f) << "spills out of its height";
            // Text from the pseudo catalog is recognised by its brackets: "[Play]" passes and
            // "Play" fails. A label without letters, such as "12", need not come from a catalog
            // and is let through.
            if (GetParam() == Platform::TextCatalog::kPseudo) {
                if (HasLetters(text)) {
                    EXPECT_TRUE(text.front() == '[' && text.back() == ']') << "bypasses the catalog";
                }
                continue;
            }
            if (GetParam() == Platform::TextCatalog::kBase) continue;
            // Labels carry no key in this check, so they are compared by their text. A word that
            // is the same in both languages passes, because its translation equals the English; a
            // key absent from this language makes at() throw, which fails the test.
            for (const auto& [key, shown] : english)
                if (text == shown && own.at(key) != shown) ADD_FAILURE() << "English where \"" << key << "\" has a translation";
        }
        // Without this, a scene whose dump holds no text would pass with nothing checked.
        EXPECT_GT(labels, 0u) << scene;
    }
};

// The pseudo-language is added only here; the catalog test further down asks TextCatalog for its
// list directly and so compares just the real languages.
std::vector<std::string> Languages() {
    auto out = Platform::TextCatalog::Languages(PAVREL_CONTENT_DIR);
    out.push_back(Platform::TextCatalog::kPseudo);
    return out;
}
}  // namespace

TEST_P(Language, EveryBuiltSceneShowsItsTextsInsideTheirBoxes) {
    const std::vector<std::string> scenes = BuildList();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        std::error_code ec;
        // Each scene starts from empty storage, as on a first start, and cannot be judged by the
        // dump of the scene before it.
        fs::remove_all(m_storage.Path(), ec);
        const auto run = Play("--scene " + scene + " --frames 5");
        ASSERT_EQ(run.status, 0) << scene << "\n" << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << scene << "\n" << run.output;
        EXPECT_EQ(run.output.find("it is shown in English"), std::string::npos) << run.output;
        ExpectLabelsInTheirLanguageAndBoxes(scene);
    }
}

TEST_P(Language, TheGrownUpGateAsksInTheLanguageAndFitsItsPanel) {
    const auto run = PlayToTheGate("");
    ASSERT_EQ(run.status, 0) << run.output;
    const json tree = ReadJson(Dump());
    const auto gate = std::find_if(tree["nodes"].begin(), tree["nodes"].end(),
                                   [](const json& n) { return n["path"] == "GrownUpGate/Panel/Question"; });
    // Stops here if the tap missed the button or the gate stayed shut, as the iterator is
    // dereferenced next.
    ASSERT_NE(gate, tree["nodes"].end()) << "the gate did not open";
    const std::string question = (*gate)["text"]["text"];
    // The question has to spell its numbers out as words, so a digit is a failure; a brace would
    // be a placeholder that was never filled in.
    EXPECT_EQ(question.find_first_of("0123456789{}"), std::string::npos) << question;
    ExpectLabelsInTheirLanguageAndBoxes("menu with the gate");
}

INSTANTIATE_TEST_SUITE_P(Catalogs, Language, ::testing::ValuesIn(Languages()),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // "pt-BR" becomes "pt_BR".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Each catalog has every English key, with the same placeholders, and no other.
TEST(Catalogs, EveryLanguageCoversEveryKeyWithItsPlaceholders) {
    const auto english = Catalog(Platform::TextCatalog::kBase);
    ASSERT_FALSE(english.empty());
    for (const std::string& language : Platform::TextCatalog::Languages(PAVREL_CONTENT_DIR)) {
        SCOPED_TRACE(language);
        const auto own = Catalog(language);
        for (const auto& [key, text] : english) {
            const auto it = own.find(key);
            // Ends the whole test at the first missing key, because the lines below read through
            // the iterator.
            ASSERT_NE(it, own.end()) << "no \"" << key << "\"";
            EXPECT_FALSE(it->second.empty()) << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << key;
            // French sets "!", "?" and ":" off with a no-break space, so none starts a line
            if (language == "fr")
                for (const char* mark : {" !", " ?", " :"})
                    EXPECT_EQ(it->second.find(mark), std::string::npos) << key << ": a plain space before " << mark;
        }
        for (const auto& [key, text] : own) EXPECT_TRUE(english.count(key)) << "\"" << key << "\" is not English's";
    }
}

// The privacy screen of a first start and the grown-up gate, in German.
namespace {
class German : public GameRun {
protected:
    German() : GameRun("de") {}
    void ExpectAsApproved(const std::string& name) {
        const auto bytes = Platform::ReadFileBytes(Shot());
        ASSERT_TRUE(bytes);
        const auto picture = Platform::DecodePng(bytes->data(), bytes->size());
        ASSERT_TRUE(picture);
        const auto golden = fs::path(PAVREL_TEST_DATA) / "game" / "golden" / (name + ".png");
        // When the golden picture has just been written there is nothing to compare it with, so
        // the test reports itself as skipped instead of passed.
        if (Testing::UpdateGolden(golden, picture->rgba, picture->width, picture->height))
            GTEST_SKIP() << "wrote " << golden;
        EXPECT_TRUE(Testing::MatchesGolden(picture->rgba, picture->width, picture->height, golden, name));
    }
    fs::path Shot() const { return m_storage.Path() / "shot.png"; }
};
}  // namespace

// Unlike PlayToTheGate, this run starts without an accepted policy, which is what brings the
// privacy screen up over the menu.
TEST_F(German, PrivacyScreenOfAFirstStartIsAsApproved) {
    const auto run = Play("--scene menu --frames 120 --screenshot " + Shot().string());
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectAsApproved("privacy_de");
}

TEST_F(German, GrownUpGateIsAsApproved) {
    const auto run = PlayToTheGate("--screenshot " + Shot().string());
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectAsApproved("gate_de");
}
