#pragma once
#include <cstdint>

#include "platform/scene/Object.h"

namespace Platform {
class Node;
}

namespace Pavrel::Tween {

// The adapter writes that a pooled step may make straight on the node, without
// the adapter; None where every write goes through the adapter.
enum class TweenWrite : uint8_t {
    None,
    Move,
    Scale,
    Rotation,
    ImageFade,
    ImageColor,
    GroupFade,
    TextFade,
    TextColor
};

// What an adapter writes, and where.
struct TweenWriter {
    TweenWrite write = TweenWrite::None;
    Platform::Ref<Platform::Node> node;
};

}  // namespace Pavrel::Tween
