/*
 * Each item is the node from ReferenceCopy itself, dressed with the sprite; without a node nothing
 * is listed.
 */
#include "pretend/components/choices/PtdSelection.h"

namespace Pavrel::Pretend {

bool PtdSelection::MakeItem(size_t i, const Platform::SpritePtr& sprite) {
    Platform::Node* item = ReferenceCopy(i);
    if (!item) return false;
    Dress(*item, sprite);
    m_items.emplace_back(ItemName(*sprite), item);
    return true;
}

}  // namespace Pavrel::Pretend
