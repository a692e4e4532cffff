// Writes one of the game's two music loops as a WAV file:
//   pavrel_musicgen <bg_kids_menu|bg_kids_gameplay> <file.wav>
// Sixteen bars each of a simple melody over bass, a soft chord bed and light
// drums; the reverb's tail is folded onto the start, so the loop is seamless.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sound/Instruments.h"
#include "tools/sound/Score.h"
#include "tools/sound/Synth.h"

using namespace SoundGen;

namespace {
// music stays well below the effects' level, so they always read over it
constexpr float kMusicPeak = 0.36f;
// Each song needs this many chords and four times as many beats of melody.
constexpr int kBars = 16;

// A song's written data and the conversions from bars and beats to seconds, at four beats a bar
// with bars counted from 0. Members are filled in order by brace lists, so keep their order.
struct Song {
    double bpm;
    std::vector<const char*> chords;  // one per bar
    const char* melody;

    double Spb() const { return 60.0 / bpm; }
    // At 96 bpm a beat is 0.625 s and the loop 40 s.
    double Seconds() const { return kBars * 4 * Spb(); }
    // At 96 bpm, bar 2 beat 1.5 is beat 9.5, so 5.9375 s.
    double At(int bar, double beat) const { return (bar * 4 + beat) * Spb(); }
    Chord ChordOf(int bar) const { return ParseChord(chords[size_t(bar)]); }
    // the loop, with room after it for the reverb's tail that Finish folds back
    Stereo Track() const { return Stereo(Seconds() + 3.0); }
};

// the tone moved by octaves into [lo, lo + 12)
int Into(int midi, int lo) {
    while (midi < lo) midi += 12;
    while (midi >= lo + 12) midi -= 12;
    // The note's letter is kept, only its octave changes: with lo = 55, C at 48 becomes 60 while G
    // at 55 stays.
    return midi;
}

double Hz(int midi) { return MidiToHz(midi); }

// Reverb has to come before FoldTail, since its ringing is what fills the spare seconds of Track.
// The level is set last, because the steps before it change the peak.
void Finish(Stereo& s, const Song& song, float wet) {
    Reverb(s, wet, 0.78f, 0.4f);
    FoldTail(s, Frames(song.Seconds()));
    HighPass(s);
    FadeEdges(s);
    Normalize(s, kMusicPeak);
}

// Gentle and unhurried: marimba melody, music box doubling in the second half.
Stereo Menu() {
    // Each melody line holds four bars. The wider gaps only mark bars for the reader; the parser
    // skips them.
    const Song song{
        96,
        {"C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "C"},
        "E5:1 G5:1 C6:1 G5:1   A5:1.5 G5:0.5 E5:2   F5:1 A5:1 C6:1 A5:1   G5:2 D5:1 R:1 "
        "E5:1 G5:1 C6:1 D6:1   E6:1.5 D6:0.5 C6:1 A5:1   A5:1 G5:1 F5:1 D5:1   G5:3 R:1 "
        "A5:0.5 C6:0.5 A5:1 F5:1 A5:1   B5:0.5 D6:0.5 B5:1 G5:2   G5:1 E5:1 B5:1 G5:1   A5:2 C6:1 E6:1 "
        "D6:1 C6:1 A5:1 F5:1   G5:1 A5:0.5 B5:0.5 D6:2   C6:1 G5:1 E5:1 G5:1   C6:3 R:1"};
    Stereo s = song.Track();
    const double spb = song.Spb();
    // Only a note's start is used here, as both voices ring for a fixed time whatever length is
    // written.
    for (const Note& n : ParseMelody(song.melody)) {
        s.Add(Marimba(Hz(n.midi), 1.0f), n.beat * spb, 0.5f, 0.1f);
        // kBars * 2 beats is half the song, so beat 32, the start of the ninth bar. The doubling
        // is an octave higher.
        if (n.beat >= kBars * 2) s.Add(MusicBox(Hz(n.midi + 12), 1.0f), n.beat * spb, 0.08f, -0.3f);
    }
    // Each hit takes the next seed, so repeated claps and shakers differ while the sequence of
    // seeds stays the same from run to run.
    uint32_t seed = 1;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord c = song.ChordOf(bar);
        const float pans[] = {-0.4f, 0.0f, 0.4f};
        // The three tones are spread left, centre and right, and held within 55 to 66, so C major
        // sounds as 60, 64 and 55 and chords change without large leaps. Pad adds 0.6 s to the
        // length given, so each chord overlaps the next bar by half a second.
        for (int k = 0; k < 3; ++k)
            s.Add(Pad(Hz(Into(c.tones[k], 55)), 4 * spb - 0.1, 1.0f), song.At(bar, 0), 0.05f, pans[k]);
        // The root lands in 40 to 51. The fifth is added afterwards and so always lies above it.
        const int root = Into(c.root, 40);
        s.Add(Bass(Hz(root), 1.4 * spb, 1.0f), song.At(bar, 0), 0.35f);
        s.Add(Bass(Hz(root + 7), 0.45 * spb, 1.0f), song.At(bar, 1.5), 0.28f);
        s.Add(Bass(Hz(root), 0.9 * spb, 1.0f), song.At(bar, 2), 0.32f);
        s.Add(Bass(Hz(Into(c.tones[1], 40)), 0.9 * spb, 1.0f), song.At(bar, 3), 0.28f);
        for (double beat : {0.0, 2.0}) s.Add(Kick(1.0f), song.At(bar, beat), 0.32f);
        for (double beat : {1.0, 3.0}) s.Add(Clap(1.0f, seed++), song.At(bar, beat), 0.06f, 0.2f);
        // Eighth notes: odd `e` falls between the beats and is played louder.
        for (int e = 0; e < 8; ++e)
            s.Add(Shaker(1.0f, seed++), song.At(bar, e * 0.5), e % 2 ? 0.07f : 0.045f, -0.25f);
    }
    Finish(s, song, 0.24f);
    return s;
}

// Bouncier: plucked melody with a whistle joining in the second half, offbeat
// strums, walking bass.
Stereo Gameplay() {
    // Here each melody line holds two bars, eight beats.
    const Song song{112,
                    {"F", "C", "Dm", "Bb", "F", "C", "Bb", "C", "Dm", "Bb", "F", "C", "Bb", "C", "F", "F"},
                    "C5:0.5 F5:0.5 A5:0.5 F5:0.5 C6:1 A5:1   G5:0.5 E5:0.5 C5:1 E5:0.5 G5:0.5 C6:1 "
                    "F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F5:1   D5:1 F5:1 Bb5:1.5 R:0.5 "
                    "A5:0.5 A5:0.5 C6:1 A5:0.5 G5:0.5 F5:1   E5:0.5 G5:0.5 C6:1 Bb5:0.5 A5:0.5 G5:1 "
                    "F5:0.5 G5:0.5 Bb5:1 D6:1 C6:1   C6:2 G5:1 R:1 "
                    "D6:0.5 C6:0.5 A5:1 F5:0.5 A5:0.5 D6:1   D6:0.5 C6:0.5 Bb5:1 F5:1 D5:1 "
                    "C5:0.5 F5:0.5 A5:0.5 C6:0.5 F6:1 C6:1   E6:1 D6:0.5 C6:0.5 G5:2 "
                    "Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:1 F5:1   G5:0.5 A5:0.5 Bb5:0.5 C6:0.5 E6:1 C6:1 "
                    "A5:1 C6:0.5 A5:0.5 F5:1 G5:1   F5:3 R:1"};
    Stereo s = song.Track();
    const double spb = song.Spb();
    // Melody, strums and drums draw on this one counter in turn, so adding a melody note changes
    // the noise of everything that follows it.
    uint32_t seed = 100;
    for (const Note& n : ParseMelody(song.melody)) {
        s.Add(Pluck(Hz(n.midi), n.beats * spb, 1.0f, seed++), n.beat * spb, 0.45f, 0.15f);
        // The whistle enters at beat 32 and is given 90% of the written length, since it adds a
        // tail of its own.
        if (n.beat >= kBars * 2)
            s.Add(Whistle(Hz(n.midi), n.beats * spb * 0.9, 1.0f), n.beat * spb, 0.1f, -0.25f);
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord c = song.ChordOf(bar);
        // Strums fall between the beats. The three strings start 8 ms apart, in chord order rather
        // than by pitch after Into has moved them.
        for (double beat : {0.5, 1.5, 2.5, 3.5})
            for (int k = 0; k < 3; ++k)
                s.Add(Pluck(Hz(Into(c.tones[k], 60)), 0.2, 1.0f, seed++), song.At(bar, beat) + 0.008 * k,
                      0.06f, -0.35f);
        // Root, octave, fifth, then the root again on the last half beat to lead into the next
        // bar.
        const int root = Into(c.root, 40);
        s.Add(Bass(Hz(root), 0.7 * spb, 1.0f), song.At(bar, 0), 0.36f);
        s.Add(Bass(Hz(root + 12), 0.45 * spb, 1.0f), song.At(bar, 1.5), 0.26f);
        s.Add(Bass(Hz(root + 7), 0.7 * spb, 1.0f), song.At(bar, 2), 0.32f);
        s.Add(Bass(Hz(root), 0.45 * spb, 1.0f), song.At(bar, 3.5), 0.28f);
        for (double beat : {0.0, 2.0}) s.Add(Kick(1.0f), song.At(bar, beat), 0.38f);
        // Every second bar gets one more, softer kick just after the third beat.
        if (bar % 2) s.Add(Kick(1.0f), song.At(bar, 2.5), 0.22f);
        for (double beat : {1.0, 3.0}) s.Add(Clap(1.0f, seed++), song.At(bar, beat), 0.11f, 0.15f);
        for (int e = 0; e < 8; ++e)
            s.Add(HiHat(1.0f, seed++), song.At(bar, e * 0.5), e % 2 ? 0.06f : 0.035f, 0.3f);
    }
    Finish(s, song, 0.17f);
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pavrel_musicgen <bg_kids_menu|bg_kids_gameplay> <file.wav>\n");
        return 2;
    }
    const std::string name = argv[1];
    // Malformed notes or chords throw while the song is being built, so they end here with exit
    // code 1. A wrong usage or name gives 2.
    try {
        if (name != "bg_kids_menu" && name != "bg_kids_gameplay") {
            std::fprintf(stderr, "pavrel_musicgen: no music named \"%s\"\n", argv[1]);
            return 2;
        }
        // The name has been checked above, so anything but the menu must be the gameplay loop.
        if (!WriteWav(argv[2], name == "bg_kids_menu" ? Menu() : Gameplay())) {
            std::fprintf(stderr, "pavrel_musicgen: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pavrel_musicgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
