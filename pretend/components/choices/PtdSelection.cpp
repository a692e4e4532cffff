/*
 * Turns each sprite into a dressed copy of the reference image, listed under the sprite's name.
 */
#include "pretend/components/choices/PtdSelection.h"

namespace Pavrel::Pretend {

void PtdSelection::MakeItem(size_t i, const Platform::SpritePtr& sprite) {
    Platform::Node& item = ReferenceCopy(i);
    Dress(item, sprite);
    m_items.emplace_back(ItemName(*sprite), &item);
}

}  // namespace Pavrel::Pretend
