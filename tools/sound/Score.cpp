/*
 * Turns written notes and chord names into MIDI numbers. Both the note and the chord parser read
 * the letter and its accidentals through Pitch, then handle the rest of the text themselves: an
 * octave for a note, an optional "m" for a chord. Malformed text they detect is reported by
 * exception.
 */
#include "tools/sound/Score.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace SoundGen {
namespace {
int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            throw std::runtime_error(std::string("bad note letter ") + letter);
    }
}

// letter, then any sharps or flats; returns the pitch class and where the rest begins
std::pair<int, size_t> Pitch(std::string_view name) {
    if (name.empty()) throw std::runtime_error("empty note");
    int pc = PitchClass(name[0]);
    size_t i = 1;
    // The sum is not wrapped: "Cb" gives -1 and "B#" gives 12, which lets ParseNoteName cross into
    // the next octave.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) pc += name[i] == '#' ? 1 : -1;
    return {pc, i};
}
}  // namespace

int ParseNoteName(std::string_view name) {
    const auto [pc, i] = Pitch(name);
    if (i >= name.size()) throw std::runtime_error("note without octave: " + std::string(name));
    // "Cb4" is 12 * 5 - 1 = 59, the same key as "B3".
    return 12 * (std::atoi(std::string(name.substr(i)).c_str()) + 1) + pc;
}

std::vector<Note> ParseMelody(std::string_view text, double startBeat) {
    std::vector<Note> notes;
    std::istringstream in{std::string(text)};
    std::string token;
    double beat = startBeat;
    while (in >> token) {
        const size_t colon = token.find(':');
        if (colon == std::string::npos) throw std::runtime_error("note without length: " + token);
        const double beats = std::atof(token.c_str() + colon + 1);
        // atof gives 0 for text that is no number; written this way, the test refuses NaN too.
        if (!(beats > 0)) throw std::runtime_error("bad length: " + token);
        const std::string name = token.substr(0, colon);
        if (name != "R") notes.push_back({beat, beats, ParseNoteName(name)});
        // Rests add no note but still move time on.
        beat += beats;
    }
    return notes;
}

Chord ParseChord(std::string_view name) {
    const auto [pc, i] = Pitch(name);
    const bool minor = name.substr(i) == "m";
    if (!minor && i != name.size()) throw std::runtime_error("bad chord: " + std::string(name));
    Chord c;
    // % keeps the sign in C++, hence the second wrap: "Cb" goes from -1 to 11, root 59.
    c.root = 48 + (pc % 12 + 12) % 12;
    c.tones[0] = c.root;
    c.tones[1] = c.root + (minor ? 3 : 4);
    c.tones[2] = c.root + 7;
    return c;
}

}  // namespace SoundGen
