#include <gtest/gtest.h>

#include "app/Options.h"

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
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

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
