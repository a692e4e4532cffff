/*
 * Steps Cur by one; Remove at zero or below leaves it at zero.
 */
#include "util/CapacityData.h"

#include <algorithm>

namespace Pavrel {

bool CapacityData::Add() {
    if (Cur == Max) return false;
    ++Cur;
    return true;
}

bool CapacityData::Remove() {
    const bool any = Cur - 1 >= 0;
    Cur = std::max(Cur - 1, 0);
    return any;
}

}  // namespace Pavrel
