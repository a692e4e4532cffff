#pragma once
#include <cstdint>

#include "platform/scene/Fields.h"

namespace Pavrel::Pretend {

// The relation of a receiving object to the object that sent an event.
enum class EventScope : int32_t {
    // the sender's own object
    Internal = 0,
    // any other object
    Global = 1,
    // the sender's parent, an object sharing its parent, or a child of a parentless sender
    Sibling = 2,
};
PLATFORM_ENUM_NAMES(EventScope, "Internal", "Global", "Sibling")

}  // namespace Pavrel::Pretend
