#pragma once
#include <cstdlib>
#include <string>

#include "platform/scene/Fields.h"

namespace Fuzz {

// What the game writes it must read again, to the same text: aborts otherwise.
template <class Record>
void RequireRoundTrip(const Record& record) {
    const std::string written = Platform::ToJsonText(record);
    Record back;
    if (!Platform::FromJsonText(written, back) || Platform::ToJsonText(back) != written) std::abort();
}

}  // namespace Fuzz
