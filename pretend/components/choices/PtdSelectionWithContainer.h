#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/choices/SelectionStrip.h"

namespace Pavrel::Pretend {

// A strip of item containers, one per sprite of a folder: the reference container
// and copies of it, each named after its sprite, whose first child shows the
// sprite. A tap sends the nearest container's name as the event id.
class PtdSelectionWithContainer : public SelectionStrip {
public:
    PLATFORM_FIELDS_INHERIT(SelectionStrip)

protected:
    bool MakeItem(size_t i, const Platform::SpritePtr& sprite) override;
    const Items& ItemList() const override { return m_containers; }

private:
    Items m_containers;
};

}  // namespace Pavrel::Pretend
