#pragma once
#include <vector>

#include "pretend/components/arrangement/CAllignable.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

// Lines rects up in a horizontal row centred on their parent's anchor point, in
// the order of their x positions, each centre half its own height above it.
class CAlligner {
public:
    // time in seconds; spacing in canvas units between neighbours
    CAlligner(std::vector<Platform::Rect*> rects, float time, float spacing);

    // Ticks every mover in order.
    void Arrange(float dt);

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Pavrel::Pretend
