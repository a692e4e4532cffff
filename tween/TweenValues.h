#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/support/Math.h"

namespace Pavrel::Tween {

// The float vector a tween animates: at most four values (a colour), held inline
// so that interpolating never allocates.
class TweenValues {
public:
    static constexpr size_t kCapacity = 4;
    using Lanes = std::array<float, kCapacity>;

    TweenValues() = default;
    TweenValues(std::initializer_list<float> values)
        : TweenValues(std::span<const float>(values.begin(), values.size())) {}
    // Values beyond the capacity are dropped.
    explicit TweenValues(std::span<const float> values)
        : m_size(uint8_t(values.size() < kCapacity ? values.size() : kCapacity)) {
        for (size_t i = 0; i < m_size; ++i) m_values[i] = values[i];
    }
    explicit TweenValues(Platform::Vec2 v) : TweenValues{v.x, v.y} {}
    explicit TweenValues(Platform::Color c) : TweenValues{c.r, c.g, c.b, c.a} {}

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    float& operator[](size_t i) { return m_values[i]; }
    float operator[](size_t i) const { return m_values[i]; }
    const float* begin() const { return m_values.data(); }
    const float* end() const { return m_values.data() + m_size; }
    std::span<const float> Span() const { return {m_values.data(), m_size}; }
    Platform::Vec2 ToVec2() const { return {m_values[0], m_values[1]}; }
    // Every lane, also those past the length.
    const Lanes& AllLanes() const { return m_values; }

    // Per component, over this vector's length.
    TweenValues operator+(const TweenValues& o) const {
        TweenValues sum = *this;
        for (size_t i = 0; i < m_size && i < o.m_size; ++i) sum.m_values[i] += o.m_values[i];
        return sum;
    }
    // this <- a + t * (b - a), with a's length. Every lane is computed (lanes past
    // the length are never read), so that the result is one wide store that the
    // next read of the whole vector can take straight from the store buffer.
    void SetLerp(const TweenValues& a, const TweenValues& b, float t) {
        SetLerp(a.m_values, b.m_values, a.m_size, t);
    }
    // The same over bare lanes, with the given length.
    void SetLerp(const Lanes& a, const Lanes& b, size_t size, float t) {
        for (size_t i = 0; i < kCapacity; ++i) m_values[i] = Lerp(a[i], b[i], t);
        m_size = uint8_t(size);
    }
    // One lane of it.
    static float Lerp(float a, float b, float t) { return a + t * (b - a); }
    bool operator==(const TweenValues& o) const {
        if (m_size != o.m_size) return false;
        for (size_t i = 0; i < m_size; ++i)
            if (m_values[i] != o.m_values[i]) return false;
        return true;
    }

private:
    std::array<float, kCapacity> m_values{};
    uint8_t m_size = 0;
};

}  // namespace Pavrel::Tween
