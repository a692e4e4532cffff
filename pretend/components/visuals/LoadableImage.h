#pragma once
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace Pavrel::Pretend {

// The image a loadable component swaps sprites on: the authored one, else the
// component's own node. An error line when that node has no image.
void ResolveTargetImage(const Platform::Behaviour& comp, Platform::Ref<Platform::Node>& target);

// With ratio > 0, the image's rect takes its sprite's native size times ratio
// (both sides); an image without a sprite keeps its size.
void SizeToNative(Platform::Node& image, float ratio);

}  // namespace Pavrel::Pretend
