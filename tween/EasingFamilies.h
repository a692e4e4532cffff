/*
 * Maps a progress k, normally 0 to 1, to an eased value. Each family offers In, Out and InOut as
 * stateless static functions with one shared signature, so their addresses can sit in a function
 * table. In starts slowly, Out mirrors it to end slowly, and InOut joins a half-size In to a
 * half-size Out at 0.5.
 */
#pragma once
#include <cmath>

#include "util/MathExtensions.h"

// The curve families. Every value is single precision and every product is taken
// left to right, so results are bit for bit those of the written formulas. The
// curves never clamp their argument. In each InOut, m = 2k and m < 1 selects the
// first half (a NaN takes the second).
namespace Pavrel::Tween {

namespace EasingConstants {
inline constexpr float kPi = 3.1415927f;
}  // namespace EasingConstants

struct Quadratic {
    static float In(float k) { return k * k; }
    // This is 1 - (1 - k)^2 multiplied out: k = 0.5 gives 0.75.
    static float Out(float k) { return (2.0f - k) * k; }
    static float InOut(float k) {
        const float m = 2.0f * k;
        if (m < 1.0f) return 0.5f * m * m;
        // Both halves meet at 0.5 when m = 1. For k = 0.75, m is 1.5 and the result is -0.5 * (0.5
        // * -1.5 - 1) = 0.875.
        return -0.5f * ((m - 1.0f) * (m - 3.0f) - 1.0f);
    }
};

struct Cubic {
    static float In(float k) { return k * k * k; }
    static float Out(float k) {
        // j runs from -1 to 0, so its cube is negative and adding 1 brings the curve up from 0 to
        // 1; k = 0.5 gives 0.875.
        const float j = k - 1.0f;
        return j * j * j + 1.0f;
    }
    static float InOut(float k) {
        const float m = 2.0f * k;
        if (m < 1.0f) return 0.5f * m * m * m;
        const float j = m - 2.0f;
        return 0.5f * (j * j * j + 2.0f);
    }
};

struct Quartic {
    static float In(float k) { return k * k * k * k; }
    static float Out(float k) {
        const float j = k - 1.0f;
        // An even power loses the sign of j, so it is subtracted from 1 here, where the cubic and
        // quintic curves add: k = 0.5 gives 0.9375.
        return 1.0f - j * j * j * j;
    }
    static float InOut(float k) {
        const float m = 2.0f * k;
        if (m < 1.0f) return 0.5f * m * m * m * m;
        const float j = m - 2.0f;
        return -0.5f * (j * j * j * j - 2.0f);
    }
};

struct Quintic {
    static float In(float k) { return k * k * k * k * k; }
    static float Out(float k) {
        const float j = k - 1.0f;
        return j * j * j * j * j + 1.0f;
    }
    static float InOut(float k) {
        const float m = 2.0f * k;
        if (m < 1.0f) return 0.5f * m * m * m * m * m;
        const float j = m - 2.0f;
        return 0.5f * (j * j * j * j * j + 2.0f);
    }
};

struct Sinusoidal {
    static float In(float k) { return 1.0f - std::cos(k * EasingConstants::kPi * 0.5f); }
    static float Out(float k) { return std::sin(k * EasingConstants::kPi * 0.5f); }
    static float InOut(float k) { return 0.5f * (1.0f - std::cos(EasingConstants::kPi * k)); }
};

struct Exponential {
    static float In(float k) {
        // The formula alone gives 2^-10, about 0.001, at k = 0, so the start is pinned to an exact
        // 0.
        return MathExtensions::Approximately(k, 0.0f) ? 0.0f : std::exp2(10.0f * (k - 1.0f));
    }
    static float Out(float k) {
        // Without the check the curve would end at 1 - 2^-10, just short of 1.
        return MathExtensions::Approximately(k, 1.0f) ? 1.0f : 1.0f - std::exp2(-10.0f * k);
    }
    static float InOut(float k) {
        if (MathExtensions::Approximately(k, 0.0f)) return 0.0f;
        if (MathExtensions::Approximately(k, 1.0f)) return 1.0f;
        const float m = 2.0f * k;
        if (m < 1.0f) return 0.5f * std::exp2(10.0f * (m - 1.0f));
        return 0.5f * (2.0f - std::exp2(-10.0f * (m - 1.0f)));
    }
};

struct Circular {
    // k has to stay within -1 to 1; beyond that the root's argument is negative and the result is
    // NaN.
    static float In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
    static float Out(float k) {
        const float j = k - 1.0f;
        return std::sqrt(1.0f - j * j);
    }
    static float InOut(float k) {
        const float m = 2.0f * k;
        if (m < 1.0f) return -0.5f * (std::sqrt(1.0f - m * m) - 1.0f);
        const float j = m - 2.0f;
        return 0.5f * (std::sqrt(1.0f - j * j) + 1.0f);
    }
};

struct Elastic {
    static float In(float k) {
        if (MathExtensions::Approximately(k, 0.0f)) return 0.0f;
        if (MathExtensions::Approximately(k, 1.0f)) return 1.0f;
        const float j = k - 1.0f;
        // The sine has a period of 0.4 and is shifted by a quarter of it, 0.1, so that it peaks at
        // 1 when j = 0 and the wave arrives at the end value.
        return std::exp2(10.0f * j) * std::sin((j - 0.1f) * (-2.0f * EasingConstants::kPi) / 0.4f);
    }
    static float Out(float k) {
        if (MathExtensions::Approximately(k, 0.0f)) return 0.0f;
        if (MathExtensions::Approximately(k, 1.0f)) return 1.0f;
        return std::exp2(-10.0f * k) * std::sin((k - 0.1f) * (2.0f * EasingConstants::kPi) / 0.4f) + 1.0f;
    }
    static float InOut(float k) {
        const float m = 2.0f * k;
        const float j = m - 1.0f;
        const float wave = std::sin((j - 0.1f) * (2.0f * EasingConstants::kPi) / 0.4f);
        // The wave is -1 at m = 1, so both branches give 0.5 there and the halves join without a
        // step.
        if (m < 1.0f) return -0.5f * std::exp2(10.0f * j) * wave;
        return 0.5f * std::exp2(-10.0f * j) * wave + 1.0f;
    }
};

struct Back {
    // the overshoot, and the one the InOut curve uses (1.70158 * 1.525)
    static constexpr float s = 1.70158f;
    static constexpr float s2 = 2.5949094f;

    // The result leaves the range 0 to 1, so users must accept values outside it: k = 0.5 gives
    // about -0.088, and Out gives about 1.088 there.
    static float In(float k) { return k * k * ((s + 1.0f) * k - s); }
    static float Out(float k) {
        const float j = k - 1.0f;
        return j * j * ((s + 1.0f) * j + s) + 1.0f;
    }
    static float InOut(float k) {
        const float m = 2.0f * k;
        if (m < 1.0f) return 0.5f * (m * m * ((s2 + 1.0f) * m - s2));
        const float j = m - 2.0f;
        return 0.5f * (j * j * ((s2 + 1.0f) * j + s2) + 2.0f);
    }
};

struct Bounce {
    // Out run backwards and upside down: In(0.5) is 1 - 0.765625 = 0.234375.
    static float In(float k) { return 1.0f - Out(1.0f - k); }
    // Four parabolic arcs; the breakpoints are the floats nearest 1, 2 and 2.5 over 2.75.
    static float Out(float k) {
        // 7.5625 is 2.75 squared, so this arc reaches 1 exactly where the next begins. Each later
        // arc is centred on its own offset and raised so that it touches 1 at its ends: k = 0.5
        // falls in the second, 0.75 + 0.015625 = 0.765625.
        if (k < 1.0f / 2.75f) return 7.5625f * k * k;
        if (k < 2.0f / 2.75f) {
            const float j = k - 1.5f / 2.75f;
            return 7.5625f * j * j + 0.75f;
        }
        if (k < 2.5f / 2.75f) {
            const float j = k - 2.25f / 2.75f;
            return 7.5625f * j * j + 0.9375f;
        }
        const float j = k - 2.625f / 2.75f;
        return 7.5625f * j * j + 0.984375f;
    }
    // The halves split on k < 0.5, not on m < 1.
    static float InOut(float k) {
        // The first half is In at double speed and half height: k = 0.25 gives 0.5 * (1 -
        // 0.765625), about 0.117.
        if (k < 0.5f) return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
        return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
    }
};

}  // namespace Pavrel::Tween
