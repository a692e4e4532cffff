#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/choices/SelectionStrip.h"

namespace Pavrel::Pretend {

// A strip of images, one per sprite of a folder: the reference image and copies
// of it. A tap sends the nearest item's sprite name as the event id.
class PtdSelection : public SelectionStrip {
public:
    PLATFORM_FIELDS_INHERIT(SelectionStrip)

protected:
    bool MakeItem(size_t i, const Platform::SpritePtr& sprite) override;
    const Items& ItemList() const override { return m_items; }

private:
    // sprite name -> the item's image, in item order
    Items m_items;
};

}  // namespace Pavrel::Pretend
