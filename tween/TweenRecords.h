#pragma once
#include <cstdint>
#include <memory>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "tween/Easing.h"
#include "tween/TweenEnums.h"
#include "util/RangeData.h"
#include "util/TimeData.h"

// The authored tween records. A field that a constructor does not set is zero:
// To and Linear.
namespace Pavrel::Tween {

// m_loopCount extra passes: 0 plays once, n plays n + 1 times, negative loops endlessly.
struct LoopData {
    LoopData() = default;
    explicit LoopData(int32_t count) : m_loopCount(count) {}
    LoopData(int32_t count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}

    int32_t m_loopCount = 0;
    Loop m_loopType = Loop::Restart;
    PLATFORM_FIELDS(LoopData, m_loopCount, m_loopType)
};

// How one entry runs. The time data is shared by reference between records and
// the segments made from them.
struct TweenData {
    TweenData() = default;
    TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<TimeData> timeData)
        : m_tweenType(tweenType), m_easeType(easeType), m_timeData(std::move(timeData)) {}
    TweenData(Easing easeType, std::shared_ptr<TimeData> timeData)
        : TweenData(TweenType::To, easeType, std::move(timeData)) {}
    explicit TweenData(std::shared_ptr<TimeData> timeData)
        : TweenData(TweenType::To, Easing::Linear, std::move(timeData)) {}

    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<TimeData> m_timeData = std::make_shared<TimeData>();
    PLATFORM_FIELDS(TweenData, m_tweenType, m_easeType, m_timeData)
};

// Time data of a duration and a delay, in seconds.
inline std::shared_ptr<TimeData> MakeTime(float duration, float delay = 0.0f) {
    return std::make_shared<TimeData>(duration, delay);
}

// An anchored position to move to (or by).
struct MoveData {
    MoveData() = default;
    MoveData(Platform::Vec2 pos, TweenData tween) : m_pos(pos), m_tween(std::move(tween)) {}
    MoveData(Platform::Vec2 pos, float duration, TweenType tweenType, Easing ease, float delay)
        : MoveData(pos, TweenData(tweenType, ease, MakeTime(duration, delay))) {}
    // The duration is drawn from the range; no delay.
    MoveData(Platform::Vec2 pos, RangeData range, TweenType tweenType, Easing ease)
        : MoveData(pos, TweenData(tweenType, ease, std::make_shared<TimeData>(range))) {}

    Platform::Vec2 m_pos{};
    TweenData m_tween;
    PLATFORM_FIELDS(MoveData, m_pos, m_tween)
};

// x and y scale.
struct ScaleData {
    ScaleData() = default;
    ScaleData(Platform::Vec2 scale, TweenData tween) : m_scale(scale), m_tween(std::move(tween)) {}
    ScaleData(Platform::Vec2 scale, float duration, Easing ease, float delay)
        : ScaleData(scale, TweenData(ease, MakeTime(duration, delay))) {}

    Platform::Vec2 m_scale{};
    TweenData m_tween;
    PLATFORM_FIELDS(ScaleData, m_scale, m_tween)
};

// Degrees about the axis facing the viewer.
struct RotationData {
    RotationData() = default;
    RotationData(float rotation, TweenData tween) : m_rotation(rotation), m_tween(std::move(tween)) {}
    RotationData(float rotation, float duration, Easing ease, float delay)
        : RotationData(rotation, TweenData(ease, MakeTime(duration, delay))) {}

    float m_rotation = 0.0f;
    TweenData m_tween;
    PLATFORM_FIELDS(RotationData, m_rotation, m_tween)
};

struct FadeData {
    FadeData() = default;
    FadeData(float alpha, TweenData tween) : m_alpha(alpha), m_tween(std::move(tween)) {}
    FadeData(float alpha, float duration, Easing ease, float delay)
        : FadeData(alpha, TweenData(ease, MakeTime(duration, delay))) {}

    float m_alpha = 0.0f;
    TweenData m_tween;
    PLATFORM_FIELDS(FadeData, m_alpha, m_tween)
};

struct ColorData {
    ColorData() = default;
    ColorData(Platform::Color color, TweenData tween) : m_color(color), m_tween(std::move(tween)) {}

    Platform::Color m_color;
    TweenData m_tween;
    PLATFORM_FIELDS(ColorData, m_color, m_tween)
};

// A number shown in a text label, counted from m_from to m_to.
struct NumberData {
    NumberData() = default;
    NumberData(float fr, float to, Easing easeType, std::shared_ptr<TimeData> time)
        : m_from(fr), m_to(to), m_easeType(easeType), m_timeData(std::move(time)) {}

    float m_from = 0.0f;
    float m_to = 0.0f;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<TimeData> m_timeData = std::make_shared<TimeData>();
    PLATFORM_FIELDS(NumberData, m_from, m_to, m_easeType, m_timeData)
};

}  // namespace Pavrel::Tween
