/*
 * Picks a curve function by its number from a constant table and applies it to t. The table and
 * the Easing enum must keep the same order, since nothing but the position links them.
 */
#include "tween/Easings.h"

#include <array>

#include "tween/EasingFamilies.h"

namespace Pavrel::Tween {
namespace {
using Curve = float (*)(float);

float Identity(float t) { return t; }

// Indexed by the Easing number.
constexpr std::array<Curve, 25> kCurves = {
    &Identity,        &Quadratic::In,    &Quadratic::Out,     &Quadratic::InOut, &Cubic::In,
    &Cubic::Out,      &Cubic::InOut,     &Quartic::In,        &Quartic::Out,     &Quartic::InOut,
    &Exponential::In, &Exponential::Out, &Exponential::InOut, &Circular::In,     &Circular::Out,
    &Circular::InOut, &Quintic::In,      &Quintic::Out,       &Quintic::InOut,   &Bounce::In,
    &Bounce::Out,     &Bounce::InOut,    &Back::In,           &Back::Out,        &Back::InOut,
};
}  // namespace

float CEasings::GetEasing(float t, Easing easeType) {
    // The unsigned cast turns a negative number into a huge one, -1 into 4294967295, so one
    // comparison catches both ends of the range.
    const auto index = uint32_t(easeType);
    return index < kCurves.size() ? kCurves[index](t) : t;
}

}  // namespace Pavrel::Tween
