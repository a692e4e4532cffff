#pragma once
// Building blocks of the build-time sound generators: sample buffers, noise,
// filters, a small room reverb and the WAV writer. Everything is deterministic,
// so every build makes the same files.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace SoundGen {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

inline size_t Frames(double seconds) { return size_t(seconds * kRate + 0.5); }

// A stereo buffer that sounds are laid into at a time and pan.
struct Stereo {
    Mono l, r;
    explicit Stereo(double seconds) : l(Frames(seconds)), r(Frames(seconds)) {}
    size_t Size() const { return l.size(); }
    // pan -1 (left) .. 1 (right), equal power
    void Add(const Mono& sound, double atSeconds, float gain = 1.0f, float pan = 0.0f);
};

// Repeatable white noise in -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1) {}
    float Next();
    // uniform in lo..hi
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

private:
    uint32_t m_state;
};

// A second-order filter section (the usual cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double freq, double q = 0.707);
    static Biquad HighPass(double freq, double q = 0.707);
    static Biquad BandPass(double freq, double q);
    float Process(float x);
    // Takes another filter's tuning and keeps its own state (a gliding filter).
    void Retune(const Biquad& tuning);

private:
    // The forms share their poles; each passes its own numerator, all over a0.
    static Biquad Cookbook(double c, double alpha, double n0, double n1, double n2);

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Attack, then exponential decay to `sustain`, held until `release` seconds
// before `length`, then a fall to silence. Times in seconds.
float Envelope(double t, double length, double attack, double decay, float sustain, double release);

// Adds a diffuse room to the buffer, `wet` of the reverberated signal on top.
void Reverb(Stereo& s, float wet, float roomSize = 0.8f, float damping = 0.35f);
// Scales so the largest sample is `peak`.
void Normalize(Mono& m, float peak);
void Normalize(Stereo& s, float peak);
// Whatever rings on past `loopFrames` is folded onto the beginning and the buffer
// cut there, so a loop carries its own tail into its next repetition.
void FoldTail(Stereo& s, size_t loopFrames);
// Removes DC and inaudible rumble below ~25 Hz.
void HighPass(Mono& m, double freq = 25);
void HighPass(Stereo& s, double freq = 25);
// Short fades at both ends, so starting and stopping never clicks.
void FadeEdges(Mono& m, double seconds = 0.003);
void FadeEdges(Stereo& s, double seconds = 0.003);

// 48 kHz 16-bit PCM; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Mono& m);
bool WriteWav(const std::filesystem::path& file, const Stereo& s);

}  // namespace SoundGen
