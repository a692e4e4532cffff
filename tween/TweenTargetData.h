#pragma once
#include <cstdint>

#include "tween/TweenValues.h"
#include "tween/TweenWrite.h"

namespace Pavrel::Tween {

// The values a sequencer hands to a target, and the segment being played.
class ITweenTargetData {
public:
    TweenValues TargetData;
    int32_t CurIdx = 0;
};

// The kinds; each selects which adapter operations apply.
// [x, y] anchored position
class TweenMoveData : public ITweenTargetData {};
// [x, y] local scale
class TweenScaleData : public ITweenTargetData {};
// [degrees]
class TweenRotationData : public ITweenTargetData {};
// [alpha]
class TweenFadeData : public ITweenTargetData {};
// [r, g, b, a]
class TweenColorData : public ITweenTargetData {};
// [value]
class TweenNumberData : public ITweenTargetData {};
// Frame animations read CurIdx; the value is not used.
class TweenAnimData : public ITweenTargetData {};

// Reads and writes the values of one kind on a target.
template <class T>
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Stores the target's current values into data.TargetData and returns data;
    // a target whose node is gone reads as no values.
    virtual T& GetTargetData(T& data) = 0;
    virtual void SetTargetData(const T& data) = 0;
    // The plain write that SetTargetData makes for kind T, so that a pooled step can
    // make it without the adapter; none where the adapter does more.
    virtual TweenWriter Writer(const T& /*kind*/) const { return {}; }
};

}  // namespace Pavrel::Tween
