// Writes one of the game's sound effects as a WAV file:
//   pavrel_sfxgen <name> <file.wav>
// Short, soft and rounded sounds: a child hears them hundreds of times.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "tools/sound/Instruments.h"
#include "tools/sound/Synth.h"

using namespace SoundGen;

namespace {
// peak level of an effect: loud enough over the music, with room for several at once
constexpr float kPeak = 0.5f;

// Sums the parts, each starting at its own second. It takes pointers, so the buffers must outlive
// the call; callers keep them as named locals. The sum may pass the parts' own peaks, and Save
// sets the final level.
Mono Mix(std::initializer_list<std::pair<const Mono*, double>> parts) {
    size_t n = 0;
    // The result is as long as the part that ends last: in Drop the thud ends at 0.02 + 0.35 s,
    // after the 0.22 s fall, so the mix lasts 0.37 s.
    for (auto [m, at] : parts) n = std::max(n, Frames(at) + m->size());
    Mono out(n);
    for (auto [m, at] : parts)
        for (size_t i = 0; i < m->size(); ++i) out[Frames(at) + i] += (*m)[i];
    return out;
}

// The 12 ms tick, at 0.3 of the body's peak, only sharpens the onset. These velocities set the
// balance between parts, not the loudness of the file.
Mono Tap() {
    const Mono body = Glide(1400, 900, 0.06, 1.0f, 0.002, 0.018);
    const Mono tick = Glide(3200, 3000, 0.012, 0.3f, 0.0005, 0.003);
    return Mix({{&body, 0}, {&tick, 0}});
}

// Both pitches hardly move, and the upper one is one and a half times the lower, a fifth above.
Mono Click() {
    const Mono low = Glide(1800, 1750, 0.04, 1.0f, 0.0008, 0.012);
    const Mono high = Glide(2700, 2650, 0.025, 0.5f, 0.0005, 0.006);
    return Mix({{&low, 0}, {&high, 0}});
}

// Rises by almost an octave, while Drop falls by more than one.
Mono Pick() { return Glide(520, 980, 0.15, 1.0f, 0.005, 0.07); }

Mono Drop() {
    const Mono fall = Glide(760, 330, 0.22, 1.0f, 0.004, 0.09);
    const Mono thud = Kick(0.5f);
    return Mix({{&fall, 0}, {&thud, 0.02}});
}

// The pitch climbs more than two octaves in 70 ms, with a short puff of air at the start.
Mono Pop() {
    const Mono rise = Glide(280, 1300, 0.07, 1.0f, 0.001, 0.03);
    const Mono air = NoiseSweep(2000, 2500, 2.0, 0.03, 0.25f, 0.1, 7);
    return Mix({{&rise, 0}, {&air, 0}});
}

Mono Bubble() { return Glide(420, 1000, 0.06, 1.0f, 0.003, 0.025); }

// The noise is loudest 45% of the way through, about 0.2 s in.
Mono Whoosh() { return NoiseSweep(350, 2200, 1.5, 0.45, 1.0f, 0.45, 11); }

Mono Swipe() { return NoiseSweep(800, 3000, 2.0, 0.22, 1.0f, 0.35, 13); }

// The plop starts 50 ms late and lasts 0.2 s, so both parts end together at 0.25 s.
Mono Scoop() {
    const Mono scrape = NoiseSweep(1200, 400, 1.2, 0.25, 1.0f, 0.3, 17);
    const Mono plop = Glide(320, 160, 0.2, 0.6f, 0.01, 0.08);
    return Mix({{&scrape, 0}, {&plop, 0.05}});
}

Mono Stick() {
    const Mono thup = Glide(300, 190, 0.12, 1.0f, 0.002, 0.05);
    const Mono pat = NoiseSweep(900, 600, 1.0, 0.05, 0.3f, 0.1, 19);
    return Mix({{&thup, 0}, {&pat, 0}});
}

// The first click comes with the shutter noise; the second follows at 90 ms, 40 ms after that
// noise has ended, so the two are heard apart.
Mono Camera() {
    const Mono shut = NoiseSweep(3000, 2000, 1.5, 0.05, 1.0f, 0.1, 23);
    const Mono click1 = Glide(2400, 2300, 0.02, 0.6f, 0.0005, 0.005);
    const Mono click2 = Glide(1900, 1800, 0.025, 0.6f, 0.0005, 0.006);
    return Mix({{&shut, 0}, {&click1, 0}, {&click2, 0.09}});
}

Mono Nope() {
    const Mono a = Marimba(MidiToHz(76), 1.0f), b = Marimba(MidiToHz(72), 1.0f);
    Mono out = Mix({{&a, 0}, {&b, 0.16}});
    // Two marimba notes falling a major third would ring for 1.36 s. The mix is cut to 0.7 s while
    // the second is still sounding, so a longer fade than usual covers the cut.
    out.resize(Frames(0.7));
    FadeEdges(out, 0.05);
    return out;
}

// A loop of running liquid: a low rushing bed and bubbles at random moments.
Stereo Liquid(double length, double bedFreq, double bubbleLo, double bubbleHi, int bubbles, uint32_t seed) {
    const size_t loop = Frames(length);
    // The extra 0.2 s gives room to bubbles near the end: they start by `length` and last at most
    // 0.06 s. FoldTail then brings that overhang back to the start of the loop.
    Stereo s(length + 0.2);
    // Bed and bubbles share one generator, so a new length changes the bubbles as well.
    Noise noise(seed);
    Biquad lp = Biquad::LowPass(bedFreq, 0.9);
    Mono bed(loop);
    for (size_t i = 0; i < loop; ++i) {
        const double t = double(i) / kRate;
        // the rush swells twice per loop, so the loop point falls on a whole cycle
        const double swell = 0.75 + 0.25 * std::sin(2 * kPi * 2 * t / length);
        bed[i] = lp.Process(noise.Next()) * float(swell);
    }
    // The bed is levelled before the bubbles are added, so their balance does not depend on how
    // much the low-pass lets through.
    Normalize(bed, 0.35f);
    s.Add(bed, 0);
    for (int k = 0; k < bubbles; ++k) {
        const double f = noise.Range(float(bubbleLo), float(bubbleHi));
        // Each bubble rises to 1.7 times its starting pitch.
        const Mono b = Glide(f, f * 1.7, noise.Range(0.03f, 0.06f), noise.Range(0.2f, 0.45f), 0.003, 0.02);
        s.Add(b, noise.Range(0.0f, float(length)), 1.0f, noise.Range(-0.5f, 0.5f));
    }
    FoldTail(s, loop);
    return s;
}

Stereo Sparkle() {
    Stereo s(1.2);
    Noise noise(29);
    // C major pentatonic, high up
    const int notes[] = {96, 98, 100, 103, 105, 108};
    for (int k = 0; k < 8; ++k) {
        // The index runs 3, 4, 5, 0, 1, 2, 3, 4, so the run climbs, drops to the lowest note and
        // climbs again. Each note is softer, from 1.0 down to 0.44.
        const Mono m = MusicBox(MidiToHz(notes[(k * 7 + 3) % 6]), 1.0f - 0.08f * float(k));
        s.Add(m, 0.055 * k, 0.4f, noise.Range(-0.7f, 0.7f));
    }
    Reverb(s, 0.35f, 0.7f);
    return s;
}

Stereo Sprinkle() {
    Stereo s(0.5);
    Noise noise(31);
    // Twelve grains of 12 ms start at random within 0.38 s, so the last ends before the 0.5 s
    // buffer does.
    for (int k = 0; k < 12; ++k) {
        const double f = noise.Range(3000, 5200);
        const Mono m = Glide(f, f * 0.9, 0.012, noise.Range(0.4f, 1.0f), 0.0005, 0.003);
        s.Add(m, noise.Range(0.0f, 0.38f), 1.0f, noise.Range(-0.8f, 0.8f));
    }
    return s;
}

Stereo Splash() {
    Stereo s(0.7);
    const Mono wash = NoiseSweep(2500, 700, 0.8, 0.45, 1.0f, 0.1, 37);
    s.Add(wash, 0);
    Noise noise(41);
    // Seven droplets, each gliding upwards, are scattered over the falling wash.
    for (int k = 0; k < 7; ++k) {
        const double f = noise.Range(1200, 2500);
        s.Add(Glide(f, f * 1.5, 0.025, noise.Range(0.3f, 0.6f), 0.001, 0.008), noise.Range(0.05f, 0.35f),
              1.0f, noise.Range(-0.6f, 0.6f));
    }
    return s;
}

Stereo Success() {
    Stereo s(2.0);
    const int arpeggio[] = {72, 76, 79, 84};
    // C, E, G and the C above, 90 ms apart, move from left to right.
    for (int k = 0; k < 4; ++k)
        s.Add(Marimba(MidiToHz(arpeggio[k]), 1.0f), 0.09 * k, 0.5f, -0.3f + 0.2f * float(k));
    // The closing chord comes 0.15 s after the last arpeggio note; the division spreads it from
    // about -0.67 through 0 to 0.5.
    for (int n : {84, 88, 91}) s.Add(MusicBox(MidiToHz(n), 1.0f), 0.42, 0.22f, float(n - 88) / 6.0f);
    Reverb(s, 0.3f, 0.75f);
    return s;
}

Stereo Ding() {
    Stereo s(1.8);
    s.Add(MusicBox(MidiToHz(93), 1.0f), 0, 0.6f, -0.2f);
    // A fifth above the first note and 4 ms behind it, so the two are heard as one strike.
    s.Add(MusicBox(MidiToHz(100), 1.0f), 0.004, 0.35f, 0.2f);
    Reverb(s, 0.3f, 0.7f);
    return s;
}

// Mono or Stereo: cleaned, levelled and written.
template <class Sound>
bool Save(const std::string& file, Sound s) {
    // The sound is passed by value and changed in place. Normalize must stay last, as filtering
    // and fading alter the peak.
    HighPass(s);
    FadeEdges(s);
    Normalize(s, kPeak);
    return WriteWav(file, s);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pavrel_sfxgen <name> <file.wav>\n");
        return 2;
    }
    // Each entry builds its sound only when called, so a run synthesises just the one asked for. A
    // new effect needs an entry here to be reachable.
    const std::map<std::string, std::function<bool(const std::string&)>> sounds = {
        {"tap", [](const std::string& f) { return Save(f, Tap()); }},
        {"click", [](const std::string& f) { return Save(f, Click()); }},
        {"pick", [](const std::string& f) { return Save(f, Pick()); }},
        {"drop", [](const std::string& f) { return Save(f, Drop()); }},
        {"pop", [](const std::string& f) { return Save(f, Pop()); }},
        {"bubble", [](const std::string& f) { return Save(f, Bubble()); }},
        {"whoosh", [](const std::string& f) { return Save(f, Whoosh()); }},
        {"swipe", [](const std::string& f) { return Save(f, Swipe()); }},
        {"scoop", [](const std::string& f) { return Save(f, Scoop()); }},
        {"stick", [](const std::string& f) { return Save(f, Stick()); }},
        {"camera", [](const std::string& f) { return Save(f, Camera()); }},
        {"nope", [](const std::string& f) { return Save(f, Nope()); }},
        {"sparkle", [](const std::string& f) { return Save(f, Sparkle()); }},
        {"sprinkle", [](const std::string& f) { return Save(f, Sprinkle()); }},
        {"splash", [](const std::string& f) { return Save(f, Splash()); }},
        {"success", [](const std::string& f) { return Save(f, Success()); }},
        {"ding", [](const std::string& f) { return Save(f, Ding()); }},
        {"fill_loop", [](const std::string& f) { return Save(f, Liquid(2.0, 700, 350, 700, 22, 43)); }},
        {"pour_loop", [](const std::string& f) { return Save(f, Liquid(2.0, 1600, 700, 1400, 10, 47)); }},
    };
    const auto it = sounds.find(argv[1]);
    if (it == sounds.end()) {
        std::fprintf(stderr, "pavrel_sfxgen: no sound named \"%s\"\n", argv[1]);
        return 2;
    }
    // Exit code 1 means the file could not be written; a wrong usage or name gives 2.
    if (!it->second(argv[2])) {
        std::fprintf(stderr, "pavrel_sfxgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
