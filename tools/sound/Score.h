#pragma once
// Written music for the generators: melodies as "E5:1 G5:0.5 R:1" (note name
// with octave, or R for a rest, and its length in beats) and chords by name
// ("C", "Am", "Bb").
#include <string>
#include <string_view>
#include <vector>

namespace SoundGen {

struct Note {
    double beat = 0;   // start, in beats from the song's start
    double beats = 0;  // length in beats
    int midi = 0;
};

// The notes of a melody starting at `startBeat`; throws std::runtime_error on a
// malformed token.
std::vector<Note> ParseMelody(std::string_view text, double startBeat = 0);
// "C#5" → 73
int ParseNoteName(std::string_view name);
// Root (in octave 3: C3 = 48) and the chord's three tones above it.
struct Chord {
    int root = 48;
    int tones[3] = {48, 52, 55};
};
Chord ParseChord(std::string_view name);

}  // namespace SoundGen
