#pragma once
#include "util/Box.h"

namespace Pavrel::RectExt {

// Overlap of two centred boxes; boxes whose edges only touch intersect.
inline bool Intersects(const Box& r1, const Box& r2) {
    return r1.x - r1.width / 2 <= r2.x + r2.width / 2 && r1.x + r1.width / 2 >= r2.x - r2.width / 2 &&
           r1.y + r1.height / 2 >= r2.y - r2.height / 2 && r1.y - r1.height / 2 <= r2.y + r2.height / 2;
}

}  // namespace Pavrel::RectExt
