#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/Input.h"

namespace Platform {

// Scripted input: pointer presses, moves and releases at screen positions and
// key presses, each given to the engine at the start of a numbered frame
// (frames count from 1, up to kMaxFrame). The file is a JSON array of entries such as
//   { "frame": 10, "down": [270, 480] }   { "frame": 12, "move": [300, 480], "pointer": 1 }
//   { "frame": 14, "up": [300, 480] }     { "frame": 20, "key": "escape" }
// Keys: "a".."z", "0".."9", "space", "escape", "back". Positions are pixels of
// the run's frame (the screen and the bars around it); or the file names the
// screen size its positions are in,
//   { "size": [540, 960], "events": [ ...entries... ] }
// and they are scaled to the run's screen, each axis by its own factor.
class InputScript {
public:
    // the last frame an entry may name: an hour of play at 60 frames a second, so
    // that no script holds a run open for longer
    static constexpr uint64_t kMaxFrame = 216000;

    struct Entry {
        uint64_t frame = 0;
        std::variant<RawPointer, Key> input;
    };

    // None, with error lines naming the file and the entry, when the file cannot
    // be read or is not an array; faulty entries are skipped with an error line.
    static std::optional<InputScript> Load(const std::filesystem::path& file);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& fileName);

    // Pushes the entries of `frame` (and any earlier ones not yet given). When the
    // script names its size, its positions are scaled to `screen`; otherwise they
    // are the frame's pixels, and `screenOrigin` is where the screen's bottom left
    // lies in the frame (beside the bars of a letterboxed game).
    void Feed(Input& input, uint64_t frame, Vec2 screen, Vec2 screenOrigin = {});
    // The screen size the positions are in; none for the run's own.
    const std::optional<Vec2>& Size() const { return m_size; }
    bool Finished() const { return m_next >= m_entries.size(); }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::optional<Vec2> m_size;
    size_t m_next = 0;
};

}  // namespace Platform
