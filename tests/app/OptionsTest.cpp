/*
 * Parses argument lists in-process, without starting the game, and checks the values read or the
 * one-line error given. A table holds the faulty command lines, each with a piece of the message
 * it must produce. The last test takes the option names from the usage text and looks each of them
 * up in the manual page and the README, so a new option cannot go undocumented.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/Options.h"
#include "platform/storage/Files.h"

using App::ParseOptions;

namespace {
struct BadCase {
    std::vector<std::string> args;
    const char* error;
};
class BadOptions : public ::testing::TestWithParam<BadCase> {};
}  // namespace

TEST(Options, ReadsEveryOption) {
    std::string error;
    auto o = ParseOptions({"--headless", "--frames", "60", "--storage", "/tmp/s", "--scene", "popsicle", "--dump",
                           "d.json", "--size", "720x1280", "--screenshot", "s.png", "--audio-out", "a.wav", "--seed", "7",
                           "--lang", "de"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->frames, 60);
    EXPECT_EQ(o->storage, "/tmp/s");
    EXPECT_EQ(o->scene, "popsicle");
    EXPECT_EQ(o->dump, "d.json");
    EXPECT_EQ(o->size, (Platform::Vec2{720, 1280}));
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->audioOut, "a.wav");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->lang, "de");
}

TEST_P(BadOptions, AreOneLineErrors) {
    std::string error;
    EXPECT_FALSE(ParseOptions(GetParam().args, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    // The message is meant to be printed as a single line, so it may not hold a line break of its
    // own.
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// A size needs both numbers, and neither may be zero, hence 0x10. The last case names a file that
// exists on a usual Linux system, so that the clash of the two options is reported and not a file
// that cannot be found.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadCase{{"--bogus"}, "unknown option --bogus"},
                      BadCase{{"--frames"}, "needs a value"},
                      BadCase{{"--frames", "ten"}, "whole number"},
                      BadCase{{"--frames", "0"}, "at least 1"},
                      BadCase{{"--size", "100"}, "WIDTHxHEIGHT"},
                      BadCase{{"--size", "0x10"}, "WIDTHxHEIGHT"},
                      BadCase{{"--scene-file", "/nonexistent/scene.json"}, "does not exist"},
                      BadCase{{"--script", "/nonexistent/script.json"}, "does not exist"},
                      BadCase{{"--seed", "-1"}, "whole number"},
                      BadCase{{"--lang"}, "needs a value"},
                      BadCase{{"--scene", "a", "--scene-file", "/etc/hostname"}, "cannot be used together"}));

// The manual page and the README list every option the usage line names.
TEST(Options, EveryOptionIsInTheManualPageAndTheReadme) {
    // Two levels above the test data is the root of the sources.
    const std::filesystem::path source = std::filesystem::path(PAVREL_TEST_DATA).parent_path().parent_path();
    const auto man = Platform::ReadFileText(source / "app" / "desktop" / "sweet-treats.6");
    const auto readme = Platform::ReadFileText(source / "README.md");
    ASSERT_TRUE(man && readme);
    const std::string usage = App::kUsage;
    const std::regex option("--[a-z-]+");
    size_t options = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it) {
        ++options;
        const std::string name = it->str().substr(2);
        // roff escapes each hyphen; a name ends at a space or the line's end
        std::string roff = "\\-\\-" + name;
        // The search starts at 4, past the prefix already escaped. Inserting a backslash moves the
        // hyphen one place on, so the next search begins at + 2 or it would find the same one
        // forever. For scene-file the hyphen at 9 moves to 10 and the search resumes at 11.
        for (size_t at = roff.find('-', 4); at != std::string::npos; at = roff.find('-', at + 2)) roff.insert(at, "\\");
        // The character after the name matters: without it the entry for --scene-file would also
        // pass for --scene.
        EXPECT_TRUE(man->find(roff + " ") != std::string::npos || man->find(roff + "\n") != std::string::npos)
            << "--" << name << " is not in the manual page";
        // A table row begins with the option in backquotes, followed by a space and its value or
        // closed at once.
        EXPECT_TRUE(readme->find("| `--" + name + " ") != std::string::npos ||
                    readme->find("| `--" + name + "`") != std::string::npos)
            << "--" << name << " is not in the README";
    }
    // Guards the loop itself: if the pattern matched nothing in the usage text, no expectation
    // would run and the test would pass.
    EXPECT_GE(options, 15u);
}
