#pragma once
// The voices the generators play: pitched instruments for the music and the
// little noises of the effects. Each returns one note as a mono buffer, peak
// about `velocity`; frequencies in Hz, lengths in seconds.
#include <cstdint>

#include "tools/sound/Synth.h"

namespace SoundGen {

double MidiToHz(double midi);

// wooden bar: a round fundamental and a quickly fading bright overtone
Mono Marimba(double freq, float velocity);
// small metal comb: clear and bell-like, rings for a second
Mono MusicBox(double freq, float velocity);
// plucked string (a delay line that loses its brightness as it rings)
Mono Pluck(double freq, double length, float velocity, uint32_t seed);
// round bass: sine with a touch of its octave, soft attack
Mono Bass(double freq, double length, float velocity);
// soft sustained chord tone: detuned triangles through a low-pass, slow attack
Mono Pad(double freq, double length, float velocity);
// breathy whistle with a gentle vibrato
Mono Whistle(double freq, double length, float velocity);

// a sine whose pitch glides from f0 to f1 (exponentially), shaped by an
// attack/decay envelope
Mono Glide(double f0, double f1, double length, float velocity, double attack = 0.004, double decay = 0.05);
// noise through a band-pass whose centre glides from f0 to f1, under a
// rise-and-fall envelope peaking at `peakAt` (0..1 of the length)
Mono NoiseSweep(double f0, double f1, double q, double length, float velocity, double peakAt, uint32_t seed);

// drums, all kept soft
Mono Kick(float velocity);
Mono HiHat(float velocity, uint32_t seed);
Mono Shaker(float velocity, uint32_t seed);
Mono Clap(float velocity, uint32_t seed);

}  // namespace SoundGen
