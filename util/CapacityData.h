#pragma once
#include <cstdint>

namespace Pavrel {

// A bounded counter that can be reset to its initial count.
class CapacityData {
public:
    explicit CapacityData(int32_t max) : Max(max) {}
    CapacityData(int32_t max, int32_t cur) : Max(max), Cur(cur), m_initCur(cur) {}
    CapacityData(const CapacityData& other) : Max(other.Max), Cur(other.Cur), m_initCur(other.Cur) {}
    CapacityData& operator=(const CapacityData&) = default;

    bool IsAny() const { return Cur > 0; }
    bool IsFull() const { return Cur == Max; }
    // False when full; a count above Max never becomes full and keeps counting.
    bool Add();
    // Whether there was something to remove; Cur never goes below 0.
    bool Remove();
    void Reset() { Cur = m_initCur; }

    int32_t Max = 0;
    int32_t Cur = 0;

private:
    int32_t m_initCur = 0;
};

}  // namespace Pavrel
