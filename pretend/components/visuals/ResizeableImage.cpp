/*
 * Gives a touch area the size of its reference image, raised where needed to a minimum tap size.
 */
#include "pretend/components/visuals/ResizeableImage.h"

#include <algorithm>

#include "platform/scene/Rect.h"
#include "pretend/Constants.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void ResizeableImage::Resize() const {
    const Platform::Node* reference = m_reference.Get();
    Platform::Node* target = m_target.Get();
    if (!reference || !target) return;
    const Platform::Vec2 size = reference->GetRect().Size();
    // Each side is raised on its own, so a reference that is wide enough but too flat keeps its
    // width and gains only height.
    RectExtensions::SetSize(target->GetRect(), {std::max(size.x, Constants::TapAreaThreshold.x),
                                                std::max(size.y, Constants::TapAreaThreshold.y)});
}

}  // namespace Pavrel::Pretend
