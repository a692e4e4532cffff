#pragma once
#include <string>

#include "pretend/components/touch/AuthoredFault.h"

namespace Pavrel::Pretend {

// An arrangement's glide time: a time of zero or less is reported once and the
// children are then placed at once.
inline void CheckGlideTime(const Platform::Behaviour& comp, float& duration) {
    if (duration <= 0.0f) {
        AuthoredFault(comp, "m_duration",
                      "a glide time of " + std::to_string(duration) + " s; the children are placed at once");
        duration = 0.0f;
    }
}

}  // namespace Pavrel::Pretend
