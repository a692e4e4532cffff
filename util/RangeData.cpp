#include "util/RangeData.h"

#include "platform/scene/SceneFields.h"
#include "platform/support/Random.h"
#include "util/MathExtensions.h"

namespace Pavrel {
namespace {
// seconds; nothing authored lasts longer
constexpr float kMaxSeconds = 1000.0f;
}  // namespace

void RangeData::ClampOnce() {
    if (m_hasClamped) return;
    m_min = MathExtensions::Clamp(m_min, 0.0f, kMaxSeconds);
    // The clamped m_min is the lower bound, so 5..2 becomes 5..5.
    m_max = MathExtensions::Clamp(m_max, m_min, kMaxSeconds);
    m_hasClamped = true;
}

float RangeData::GetRand() {
    ClampOnce();
    if (MathExtensions::Approximately(m_max, m_min)) return m_max;
    std::mt19937 rng = MathExtensions::GetRandom();
    const double r = Platform::Random::UniformReal(rng);
    return m_min + (m_max - m_min) * float(r);
}

bool LoadValue(const nlohmann::json& j, RangeData& range, Platform::LoadContext& ctx) {
    if (j.is_number()) {
        float v = 0.0f;
        if (!Platform::LoadValue(j, v, ctx)) return false;
        // Replacing the whole object also clears m_hasClamped, so the new number is clamped at its
        // first draw.
        range = RangeData(v);
        return true;
    }
    return Platform::LoadFields(j, range, ctx);
}

}  // namespace Pavrel
