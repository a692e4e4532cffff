#include "util/MathExtensions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <type_traits>

#include "platform/support/Log.h"
#include "platform/support/Random.h"

namespace Pavrel::MathExtensions {
namespace {
int32_t UniformInt(std::mt19937& rng, int32_t min, int32_t max) {
    return Platform::Random::UniformInt(rng, min, max - 1);
}

template <class T>
T Nearest(T candidate, const std::vector<T>& list) {
    T best = list.front();
    // wide enough that no pair of int32 values overflows
    using Wide = std::conditional_t<std::is_integral_v<T>, int64_t, T>;
    auto distance = [candidate](T v) {
        return Wide(candidate) > Wide(v) ? Wide(candidate) - Wide(v) : Wide(v) - Wide(candidate);
    };
    for (size_t i = 1; i < list.size(); ++i)
        if (distance(list[i]) < distance(best)) best = list[i];
    return best;
}
}  // namespace

std::mt19937 GetRandom() { return std::mt19937(Platform::Random::SeedOf(Platform::Random::NewUniqueId())); }

std::vector<int32_t> GetRandomValue(int32_t min, int32_t max, int32_t count) {
    std::vector<int32_t> out;
    if (count <= 0) return out;
    // Tested after count, so a request for no values stays silent even when the range is empty.
    if (min >= max) {
        Platform::Log::Error("random values: the range " + std::to_string(min) + ".." + std::to_string(max) +
                             " holds no value");
        return out;
    }
    std::mt19937 rng = GetRandom();
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) out.push_back(UniformInt(rng, min, max));
    return out;
}

std::vector<int32_t> GetUniqueRandomValue(int32_t min, int32_t max, int32_t count,
                                          const std::vector<int32_t>* exception) {
    count = Clamp(count, 0, max);
    auto excluded = [exception](int32_t v) {
        return exception && std::find(exception->begin(), exception->end(), v) != exception->end();
    };
    int64_t admissible = 0;
    // Counts the drawable values and stops once there are enough. With min 5, max 8, count 10 and
    // no exceptions, count is first cut to 8, three values are found, and count drops to 3.
    for (int64_t v = min; v < max && admissible < count; ++v) admissible += excluded(int32_t(v)) ? 0 : 1;
    if (admissible < count) {
        Platform::Log::Error("unique random values: only " + std::to_string(admissible) + " of " +
                             std::to_string(count) + " values can be drawn from " + std::to_string(min) +
                             ".." + std::to_string(max));
        count = int32_t(admissible);
    }
    std::vector<int32_t> out;
    out.reserve(size_t(count));
    if (count == 0) return out;
    std::mt19937 rng = GetRandom();
    // Draws again after an excluded or repeated value. The loop can end only because count was cut
    // to the number of admissible values.
    while (out.size() < size_t(count)) {
        const int32_t v = UniformInt(rng, min, max);
        if (!excluded(v) && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
}

std::vector<int32_t> GetUniqueRandomValueArr(int32_t min, int32_t max, int32_t count,
                                             const std::vector<int32_t>* exception) {
    std::vector<int32_t> out(size_t(std::max(count, 0)), 0);
    const std::vector<int32_t> values = GetUniqueRandomValue(min, max, count, exception);
    std::copy(values.begin(), values.end(), out.begin());
    return out;
}

float GetNearestPointf(float candidate, const std::vector<float>& list) { return Nearest(candidate, list); }

int32_t GetNearestPointi(int32_t candidate, const std::vector<int32_t>& list) {
    return Nearest(candidate, list);
}

float AngleBetween(float x, float y, float angleOffset) {
    float a = std::atan2(y, x) * 57.29578f + angleOffset;
    // With no offset, (0, -1) gives -90 and becomes 270. A tiny negative angle can round to
    // exactly 360 here, which fmod turns into 0.
    if (a < 0.0f) a += 360.0f;
    return std::fmod(a, 360.0f);
}

float ClampAngle(float angle, float min, float max) {
    // Shifts by one turn at most, so min and max are read on the 0..360 scale: -30 is clamped as
    // 330.
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Clamp(angle, min, max);
}

float Round(float f) { return std::nearbyint(f * 100.0f) / 100.0f; }

std::string SecToString(int32_t sec) {
    // Whole hours are dropped: 3725 leaves 125 seconds, which gives "2:05".
    const int32_t minutes = (sec % 3600) / 60;
    const int32_t seconds = sec % 60;
    std::string s = seconds < 0 ? "-" : "";
    const int32_t abs = std::abs(seconds);
    s += char('0' + abs / 10);
    s += char('0' + abs % 10);
    return std::to_string(minutes) + ":" + s;
}

}  // namespace Pavrel::MathExtensions
