#pragma once

namespace Pavrel {

// A plain rectangle value whose x and y hold the centre of the area.
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    constexpr bool operator==(const Box&) const = default;
};

}  // namespace Pavrel
