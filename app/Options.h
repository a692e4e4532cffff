#pragma once
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/support/Math.h"

namespace App {

// The game's command line.
struct Options {
    bool headless = false;
    // quit after this many frames
    std::optional<long> frames;
    std::filesystem::path storage;
    std::string scene;
    std::filesystem::path sceneFile;
    std::filesystem::path dump;
    Platform::Vec2 size{540, 960};
    std::filesystem::path screenshot;
    std::filesystem::path script;
    std::filesystem::path audioOut;
    // frame-time report written on quit
    std::filesystem::path stats;
    // replays one random sequence; none: fresh randomness each run
    std::optional<uint64_t> seed;
    // where pictures saved to the player's photos go; empty: the user's pictures folder
    std::filesystem::path pictures;
    // the storage permission is refused
    bool denyStorage = false;
    // the language of the texts; empty: the desktop's
    std::string lang;
};

// Parses the arguments; on a fault returns none with `error` set to one line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace App
