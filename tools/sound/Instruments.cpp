/*
 * Synthesises single notes and noises, sample by sample, into mono buffers sized from a length in
 * seconds. Pitched voices add sines, run a delay line or filter triangles; noisy ones send seeded
 * noise through a filter. Each voice then shapes the result over time and ends with Normalize, so
 * levels inside a voice matter only relative to one another and `velocity` alone sets the final
 * peak. Nothing is kept between calls, and the noise depends on the seed passed in or, for
 * Whistle, on the pitch.
 */
#include "tools/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {
namespace {
// Adds a decaying sine partial to `out`.
void Partial(Mono& out, double freq, float amp, double decay, double attack = 0.002) {
    // A partial at or above half the sample rate would fold back as a false lower tone, so it is
    // left out.
    if (freq >= kRate / 2.0) return;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The attack is a straight ramp that stops at 1; the decay is a time constant, so after
        // `decay` seconds about 37% is left.
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        out[i] += amp * float(env * std::sin(2 * kPi * freq * t));
    }
}

// Noise from `seed` through `filter`, times `envelope(t)` (t in seconds).
template <class Shape>
Mono FilteredNoise(double length, uint32_t seed, Biquad filter, Shape envelope) {
    Mono out(Frames(length));
    Noise noise(seed);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = filter.Process(noise.Next()) * envelope(double(i) / kRate);
    return out;
}

// Phase counts cycles, not radians: 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
float Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}
}  // namespace

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz; fractions of a step work too.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The length is fixed, so callers cannot hold or shorten the note. The fundamental still has about
// 3% of its level after 1.2 s, which is why the end is faded.
Mono Marimba(double freq, float velocity) {
    Mono out(Frames(1.2));
    Partial(out, freq, 1.0f, 0.35);
    // a marimba bar's first overtone sits near four times the fundamental
    Partial(out, freq * 3.93, 0.18f, 0.05);
    Partial(out, freq * 2.0, 0.08f, 0.12);
    FadeEdges(out, 0.02);
    Normalize(out, velocity);
    return out;
}

// Higher partials die sooner (0.6 s down to 0.05 s), so the note starts bright and ends nearly as
// a pure tone. The 5.4 ratio is no whole multiple, which gives the metallic strike.
Mono MusicBox(double freq, float velocity) {
    Mono out(Frames(1.6));
    Partial(out, freq, 1.0f, 0.6, 0.001);
    Partial(out, freq * 2.0, 0.35f, 0.25, 0.001);
    Partial(out, freq * 3.0, 0.12f, 0.12, 0.001);
    Partial(out, freq * 5.4, 0.06f, 0.05, 0.001);
    FadeEdges(out, 0.02);
    Normalize(out, velocity);
    return out;
}

Mono Pluck(double freq, double length, float velocity, uint32_t seed) {
    const size_t n = Frames(length + 0.3);
    Mono out(n);
    // One trip round the line is one cycle, so its size sets the pitch. At least two cells are
    // needed for the averaging below to have a neighbour.
    const size_t period = std::max<size_t>(2, size_t(kRate / freq + 0.5));
    Mono line(period);
    Noise noise(seed);
    // a softened burst makes the pluck warm rather than harsh
    float prev = 0;
    for (float& x : line) {
        prev = 0.5f * prev + 0.5f * noise.Next();
        x = prev;
    }
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (at + 1) % period;
        const float y = line[at];
        // Averaging neighbours wears down high harmonics faster than low ones, and 0.996 makes the
        // whole ring die slowly.
        line[at] = 0.996f * 0.5f * (line[at] + line[next]);
        at = next;
        const double t = double(i) / kRate;
        // The 0.3 s added to the length is the same 0.3 given here as the release; change them
        // together.
        out[i] = y * Envelope(t, length + 0.3, 0.002, 10.0, 1.0f, 0.3);
    }
    // The cutoff follows the pitch up to 750 Hz, where 8 times the pitch reaches 6000; 440 Hz
    // gives 3520.
    Biquad lp = Biquad::LowPass(std::min(6000.0, freq * 8));
    for (float& x : out) x = lp.Process(x);
    FadeEdges(out);
    Normalize(out, velocity);
    return out;
}

Mono Bass(double freq, double length, float velocity) {
    const double total = length + 0.08;
    Mono out(Frames(total));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double s = std::sin(2 * kPi * freq * t) + 0.25 * std::sin(4 * kPi * freq * t) +
                         0.08 * std::sin(6 * kPi * freq * t);
        out[i] = float(s) * Envelope(t, total, 0.012, 0.4, 0.6f, 0.08);
    }
    Normalize(out, velocity);
    return out;
}

Mono Pad(double freq, double length, float velocity) {
    const double total = length + 0.6;
    Mono out(Frames(total));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The second triangle is 0.4% sharp, so the pair beats slowly, about 0.9 times a second at
        // 220 Hz. The third adds the octave below at half level.
        const float s =
            Triangle(freq * t) + Triangle(freq * 1.004 * t + 0.3) + 0.5f * Triangle(freq * 0.5 * t);
        out[i] = s * Envelope(t, total, 0.35, 1.0, 0.8f, 0.6);
    }
    Biquad lp = Biquad::LowPass(1400);
    for (float& x : out) x = lp.Process(x);
    Normalize(out, velocity);
    return out;
}

Mono Whistle(double freq, double length, float velocity) {
    const double total = length + 0.1;
    Mono out(Frames(total));
    // The seed comes from the pitch, so the same note gets the same breath each time.
    Noise noise(uint32_t(freq * 100));
    Biquad breath = Biquad::BandPass(freq * 2, 4);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // vibrato starts after the note has settled
        const double vib = 1.0 + 0.006 * std::min(1.0, t / 0.25) * std::sin(2 * kPi * 5.5 * t);
        // Phase is summed step by step because the frequency varies; multiplying the current
        // frequency by t would make the pitch error grow along the note.
        phase += freq * vib / kRate;
        const float tone = float(std::sin(2 * kPi * phase) + 0.12 * std::sin(4 * kPi * phase));
        out[i] = (tone + 0.15f * breath.Process(noise.Next())) * Envelope(t, total, 0.04, 0.5, 0.75f, 0.1);
    }
    Normalize(out, velocity);
    return out;
}

Mono Glide(double f0, double f1, double length, float velocity, double attack, double decay) {
    Mono out(Frames(length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, u = t / length;
        // Equal times give equal pitch ratios: 400 to 1600 Hz passes 800 halfway. Both frequencies
        // must be above zero.
        phase += f0 * std::pow(f1 / f0, u) / kRate;
        out[i] = float(std::sin(2 * kPi * phase)) *
                 Envelope(t, length, attack, decay, 0.0f, std::min(0.01, length / 4));
    }
    FadeEdges(out);
    Normalize(out, velocity);
    return out;
}

Mono NoiseSweep(double f0, double f1, double q, double length, float velocity, double peakAt, uint32_t seed) {
    Mono out(Frames(length));
    Noise noise(seed);
    const size_t kStep = 64;
    Biquad f = Biquad::BandPass(f0, q);
    for (size_t i = 0; i < out.size(); ++i) {
        const double u = double(i) / double(out.size());
        // re-tuned every few samples; the filter's state carries over
        if (i % kStep == 0) f.Retune(Biquad::BandPass(f0 * std::pow(f1 / f0, u), q));
        // At `peakAt` 0 the first branch is not taken, and at 1 the second is not, so neither
        // divides by zero. Squaring makes the start and end gentle.
        const double env =
            u < peakAt ? std::sin(0.5 * kPi * u / peakAt) : std::cos(0.5 * kPi * (u - peakAt) / (1 - peakAt));
        out[i] = f.Process(noise.Next()) * float(env * env);
    }
    FadeEdges(out);
    Normalize(out, velocity);
    return out;
}

Mono Kick(float velocity) {
    const double length = 0.35;
    Mono out(Frames(length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The pitch drops from 138 Hz towards 48 Hz, passing about 81 Hz after 30 ms.
        phase += (48 + 90 * std::exp(-t / 0.03)) / kRate;
        out[i] = float(std::sin(2 * kPi * phase) * std::exp(-t / 0.12) * std::min(1.0, t / 0.002));
    }
    FadeEdges(out);
    Normalize(out, velocity);
    return out;
}

Mono HiHat(float velocity, uint32_t seed) {
    Mono out = FilteredNoise(0.08, seed, Biquad::HighPass(7000),
                             [](double t) { return float(std::exp(-t / 0.018)); });
    FadeEdges(out);
    Normalize(out, velocity);
    return out;
}

Mono Shaker(float velocity, uint32_t seed) {
    // The 0.09 s is both the buffer's length and the envelope's, so change both.
    Mono out = FilteredNoise(0.09, seed, Biquad::BandPass(5500, 1.2),
                             [](double t) { return Envelope(t, 0.09, 0.015, 0.025, 0.0f, 0.02); });
    Normalize(out, velocity);
    return out;
}

Mono Clap(float velocity, uint32_t seed) {
    Mono out = FilteredNoise(0.25, seed, Biquad::BandPass(1400, 1.5), [](double t) {
        // three quick bursts, then a short tail: hands rather than a drum
        const double bursts = std::exp(-std::fmod(t, 0.011) / 0.003) * (t < 0.033 ? 1.0 : 0.0);
        // The time tests keep the two parts apart. Without the second, the tail would be about
        // 1.04 at t = 0 and drown the bursts.
        return float(std::max(bursts, 0.6 * std::exp(-(t - 0.033) / 0.06) * (t >= 0.033 ? 1.0 : 0.0)));
    });
    FadeEdges(out);
    Normalize(out, velocity);
    return out;
}

}  // namespace SoundGen
