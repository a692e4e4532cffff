/*
 * Puts the sprite on the container's first child and names the container after the sprite, so node
 * and list entry share one name.
 */
#include "pretend/components/choices/PtdSelectionWithContainer.h"

#include "pretend/components/touch/AuthoredFault.h"

namespace Pavrel::Pretend {

bool PtdSelectionWithContainer::MakeItem(size_t i, const Platform::SpritePtr& sprite) {
    Platform::Node* copy = ReferenceCopy(i);
    if (!copy) return false;
    Platform::Node& container = *copy;
    if (container.ChildCount() == 0) {
        // Reported for the first item only, not again for each sprite.
        if (i == 0)
            AuthoredFault(*this, "m_reference", "the container has no child to show the item; it shows none");
    } else {
        Dress(*container.Child(0), sprite);
    }
    container.SetName(ItemName(*sprite));
    m_containers.emplace_back(container.Name(), &container);
    return true;
}

}  // namespace Pavrel::Pretend
