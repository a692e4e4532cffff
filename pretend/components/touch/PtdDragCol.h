#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/components/touch/PtdDragSnapBack.h"

namespace Pavrel::Pretend {

// Touching one of several drop targets during the drag ends the drag there and
// sends the drop event with the target's name appended to its id; the object
// then stays on the target until the snap-back event sends it home.
class PtdDragCol : public PtdDragSnapBack {
public:
    // tested in list order
    std::vector<Platform::Ref<Platform::Node>> m_dropTargets;
    PLATFORM_FIELDS_BASE(PtdDragCol, PtdDragSnapBack, m_dropTargets)

protected:
    void OnSwiping(const UI::SwipeEventData& ev) override;
    bool CheckAuthoring() override;
};

}  // namespace Pavrel::Pretend
