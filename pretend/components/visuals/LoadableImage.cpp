/*
 * Shared steps of the sprite-swapping components: settle the target node once, then size it after
 * a swap.
 */
#include "pretend/components/visuals/LoadableImage.h"

#include "platform/support/Log.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void ResolveTargetImage(const Platform::Behaviour& comp, Platform::Ref<Platform::Node>& target) {
    // Written through the reference, so the caller's own field holds the fallback node afterwards.
    if (!target) target = &comp.GetNode();
    if (!target->image)
        Platform::Log::Error(comp.GetNode().Path() + ": target image " + target->Path() + " has no image");
}

void SizeToNative(Platform::Node& image, float ratio) {
    // A 200 by 100 sprite at ratio 0.5 gives a 100 by 50 rect.
    if (ratio <= 0.0f || !image.image || !image.image->sprite) return;
    RectExtensions::SetSize(image.GetRect(), image.image->NaturalSize() * ratio);
}

}  // namespace Pavrel::Pretend
