#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Fields.h"

namespace Platform {
class LoadContext;
}

namespace Pavrel {

// A random range of seconds, authored inside tween time data.
class RangeData {
public:
    RangeData() = default;
    explicit RangeData(float def) : m_min(def), m_max(def) {}
    RangeData(float min, float max) : m_min(min), m_max(max) {}

    // A value drawn from the range. The first call clamps the stored range into
    // 0..1000 seconds (min first, then max into min..1000).
    float GetRand();

    float m_min = 0.0f;
    float m_max = 0.0f;
    PLATFORM_FIELDS(RangeData, m_min, m_max)

private:
    void ClampOnce();
    bool m_hasClamped = false;
};

// Scene files may write a range as one number (min = max) or as {"m_min", "m_max"}.
bool LoadValue(const nlohmann::json& j, RangeData& range, Platform::LoadContext& ctx);

}  // namespace Pavrel
