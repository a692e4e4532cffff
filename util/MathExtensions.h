#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Pavrel::MathExtensions {

// The approximate equality used for every float comparison of the framework:
// |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

// lower when val < lower (a float NaN counts as below every number), val while
// val <= upper, else upper.
template <class T>
T Clamp(T val, T lower, T upper) {
    if (!(val >= lower)) return lower;
    return val <= upper ? val : upper;
}

// A fresh generator per call, seeded from the hash of a newly made unique
// identifier, so that draws never repeat across runs or objects.
std::mt19937 GetRandom();

// `count` integers min <= v < max, repeats allowed.
std::vector<int32_t> GetRandomValue(int32_t min, int32_t max, int32_t count);
// Distinct integers min <= v < max, none of them in `exception`, in the order drawn.
// Asks for Clamp(count, 0, max) values; when fewer are admissible it logs an error
// line and returns all the admissible ones.
std::vector<int32_t> GetUniqueRandomValue(int32_t min, int32_t max, int32_t count,
                                          const std::vector<int32_t>* exception = nullptr);
// The same values in an array of the requested count; the rest stay 0.
std::vector<int32_t> GetUniqueRandomValueArr(int32_t min, int32_t max, int32_t count,
                                             const std::vector<int32_t>* exception = nullptr);

// The element nearest to candidate; the earlier one wins a tie. `list` must not be empty.
float GetNearestPointf(float candidate, const std::vector<float>& list);
int32_t GetNearestPointi(int32_t candidate, const std::vector<int32_t>& list);

// Degrees 0 <= a < 360 of the direction (x, y), turned by angleOffset.
float AngleBetween(float x, float y, float angleOffset);
float ClampAngle(float angle, float min, float max);

template <class T>
T Flip(T i) {
    return -i;
}
template <class T>
bool IsWithin(T val, T lower, T upper) {
    return lower <= val && val <= upper;
}

// Two decimals, halves to the even neighbour (1.005 -> 1, 2.675 -> 2.68).
float Round(float f);
// "m:ss" of the seconds within the hour.
std::string SecToString(int32_t sec);

}  // namespace Pavrel::MathExtensions
