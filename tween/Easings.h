#pragma once
#include "tween/Easing.h"

namespace Pavrel::Tween {

// The one entry point of the tween core to the curves.
class CEasings {
public:
    // The eased value of t; Linear and every number outside 1..24 give t unchanged.
    static float GetEasing(float t, Easing easeType);
};

}  // namespace Pavrel::Tween
