/*
 * Builds sounds as float sample buffers and writes them as 16-bit WAV files. Mono sounds are mixed
 * into a Stereo, which the whole-buffer steps then change in place. Levels may pass 1 until ToPcm
 * clips them, so Normalize belongs after steps that add level. Reverb keeps the buffer's length,
 * so room for its tail must already be there.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/Wav.h"

namespace SoundGen {

void Stereo::Add(const Mono& sound, double atSeconds, float gain, float pan) {
    // Pan becomes an angle from 0 to a quarter turn, so the squared gains keep a constant sum. The
    // root of two makes the centre neutral: pan 0 gives 1 on both sides, pan -1 gives 1.414 left
    // and 0 right.
    const double angle = (double(std::clamp(pan, -1.0f, 1.0f)) + 1.0) * kPi / 4.0;
    const float gl = gain * float(std::cos(angle)) * float(std::sqrt(2.0));
    const float gr = gain * float(std::sin(angle)) * float(std::sqrt(2.0));
    const size_t at = Frames(atSeconds);
    // Whatever reaches past the end is dropped; the buffer never grows.
    for (size_t i = 0; i < sound.size() && at + i < l.size(); ++i) {
        l[at + i] += sound[i] * gl;
        r[at + i] += sound[i] * gr;
    }
}

// A xorshift step; changing a shift changes every sequence. A zero state would stay zero for ever,
// hence the constructor's swap of seed 0 for 1.
float Noise::Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return float(m_state) / 2147483648.0f - 1.0f;
}

namespace {
// cos and alpha of the cookbook forms at `freq` Hz
struct Angle {
    double c, alpha;
    Angle(double freq, double q) {
        // Keep freq between 0 and half of kRate, where alpha is positive. At 12000 Hz w is pi / 2,
        // so c is 0.
        const double w = 2 * kPi * freq / kRate;
        c = std::cos(w);
        alpha = std::sin(w) / (2 * q);
    }
};
}  // namespace

Biquad Biquad::Cookbook(double c, double alpha, double n0, double n1, double n2) {
    Biquad f;
    const double a0 = 1 + alpha;
    f.b0 = n0 / a0;
    f.b1 = n1 / a0;
    f.b2 = n2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::LowPass(double freq, double q) {
    const Angle k(freq, q);
    // Numerator and denominator both sum to 2(1 - c), so 0 Hz passes at gain 1.
    return Cookbook(k.c, k.alpha, (1 - k.c) / 2, 1 - k.c, (1 - k.c) / 2);
}

Biquad Biquad::HighPass(double freq, double q) {
    const Angle k(freq, q);
    // The three sum to zero, which is what blocks DC.
    return Cookbook(k.c, k.alpha, (1 + k.c) / 2, -(1 + k.c), (1 + k.c) / 2);
}

Biquad Biquad::BandPass(double freq, double q) {
    const Angle k(freq, q);
    return Cookbook(k.c, k.alpha, k.alpha, 0, -k.alpha);
}

float Biquad::Process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

// The sample history stays; assigning the whole filter would zero it and break the waveform
// mid-sound.
void Biquad::Retune(const Biquad& tuning) {
    b0 = tuning.b0;
    b1 = tuning.b1;
    b2 = tuning.b2;
    a1 = tuning.a1;
    a2 = tuning.a2;
}

float Envelope(double t, double length, double attack, double decay, float sustain, double release) {
    if (t < 0 || t >= length) return 0.0f;
    double level;
    if (t < attack)
        level = t / attack;
    else
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-6));
    const double untilEnd = length - t;
    // Scales whatever level was reached, even mid-attack: with 0.1 s left of a 0.2 s release it
    // halves.
    if (untilEnd < release) level *= untilEnd / release;
    return float(level);
}

namespace {
// A feedback comb with a damped loop, and an all-pass diffuser: the parts of a
// classic room reverb.
struct Comb {
    Mono buf;
    size_t at = 0;
    float store = 0;
    float Process(float x, float feedback, float damp) {
        // Read before the write below, so the delay is exactly buf.size() samples; buf must not be
        // empty.
        const float y = buf[at];
        store = y * (1 - damp) + store * damp;
        buf[at] = x + store * feedback;
        at = (at + 1) % buf.size();
        return y;
    }
};
struct AllPass {
    Mono buf;
    size_t at = 0;
    float Process(float x) {
        const float b = buf[at];
        buf[at] = x + b * 0.5f;
        at = (at + 1) % buf.size();
        return b - x;
    }
};

void ReverbChannel(const Mono& in, Mono& out, int spread, float wet, float room, float damp) {
    static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int kAllPasses[] = {556, 441, 341};
    std::vector<Comb> combs;
    // Delays are given for 44100 Hz and rescaled: 1116 becomes 1214 frames at 48000.
    for (int d : kCombs) combs.push_back({Mono(size_t((d + spread) * kRate / 44100)), 0, 0});
    std::vector<AllPass> passes;
    for (int d : kAllPasses) passes.push_back({Mono(size_t((d + spread) * kRate / 44100)), 0});
    // Must stay below 1 for the combs to die away; room 0.8 gives 0.924.
    const float feedback = 0.7f + 0.28f * room;
    for (size_t i = 0; i < in.size(); ++i) {
        const float x = in[i] * 0.015f;
        float y = 0;
        for (Comb& c : combs) y += c.Process(x, feedback, damp);
        for (AllPass& p : passes) y = p.Process(y);
        out[i] += y * wet * 3.0f;
    }
}

float Peak(const Mono& m) {
    float p = 0;
    for (float x : m) p = std::max(p, std::fabs(x));
    return p;
}

void Fade(Mono& m, double seconds) {
    // At most half the length, so the two ramps never overlap.
    const size_t n = std::min(Frames(seconds), m.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float g = float(i) / float(n);
        m[i] *= g;
        m[m.size() - 1 - i] *= g;
    }
}

bool Write(const std::filesystem::path& file, int channels, std::vector<int16_t> samples) {
    Platform::WavData wav;
    wav.sampleRate = kRate;
    wav.channels = channels;
    wav.samples = std::move(samples);
    const auto bytes = Platform::EncodeWav(wav);
    // The result is not read: if the folder is really missing, the open below fails and returns
    // false.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // written beside and renamed, so a failed run never leaves half a file
    const std::filesystem::path part = file.string() + ".part";
    {
        // The inner block closes the file before the rename.
        std::ofstream out(part, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) return false;
    }
    std::filesystem::rename(part, file, ec);
    return !ec;
}

// Clamping first keeps loud samples from wrapping: 1.5 becomes 32767.
int16_t ToPcm(float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); }
}  // namespace

void Reverb(Stereo& s, float wet, float roomSize, float damping) {
    const Mono dryL = s.l, dryR = s.r;
    // both sides hear both inputs; the right's lines are a little longer, for width
    Mono sum(dryL.size());
    for (size_t i = 0; i < sum.size(); ++i) sum[i] = 0.5f * (dryL[i] + dryR[i]);
    ReverbChannel(sum, s.l, 0, wet, roomSize, damping);
    ReverbChannel(sum, s.r, 23, wet, roomSize, damping);
}

void Normalize(Mono& m, float peak) {
    const float p = Peak(m);
    if (p > 0)
        for (float& x : m) x *= peak / p;
}

void Normalize(Stereo& s, float peak) {
    // One factor for both sides keeps the stereo balance.
    const float p = std::max(Peak(s.l), Peak(s.r));
    if (p <= 0) return;
    for (float& x : s.l) x *= peak / p;
    for (float& x : s.r) x *= peak / p;
}

void FoldTail(Stereo& s, size_t loopFrames) {
    for (Mono* m : {&s.l, &s.r}) {
        // loopFrames must be above 0. With 100, frame 250 is added to frame 50; a shorter buffer
        // is padded with silence instead.
        for (size_t i = loopFrames; i < m->size(); ++i) (*m)[i % loopFrames] += (*m)[i];
        m->resize(loopFrames);
    }
}

void HighPass(Mono& m, double freq) {
    // A fresh filter per call, so no history passes between channels.
    Biquad f = Biquad::HighPass(freq);
    for (float& x : m) x = f.Process(x);
}

void HighPass(Stereo& s, double freq) {
    HighPass(s.l, freq);
    HighPass(s.r, freq);
}

void FadeEdges(Mono& m, double seconds) { Fade(m, seconds); }

void FadeEdges(Stereo& s, double seconds) {
    Fade(s.l, seconds);
    Fade(s.r, seconds);
}

bool WriteWav(const std::filesystem::path& file, const Mono& m) {
    std::vector<int16_t> pcm(m.size());
    std::transform(m.begin(), m.end(), pcm.begin(), ToPcm);
    return Write(file, 1, std::move(pcm));
}

bool WriteWav(const std::filesystem::path& file, const Stereo& s) {
    std::vector<int16_t> pcm(s.Size() * 2);
    for (size_t i = 0; i < s.Size(); ++i) {
        // Interleaved: frame 3 fills pcm[6] and pcm[7].
        pcm[2 * i] = ToPcm(s.l[i]);
        pcm[2 * i + 1] = ToPcm(s.r[i]);
    }
    return Write(file, 2, std::move(pcm));
}

}  // namespace SoundGen
