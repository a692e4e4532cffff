#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "pretend/PtdComponentBase.h"

namespace Pavrel::Pretend {

// A drawing tool: while its object is dragged, every frame its tip lies over a
// canvas leaves a dot of its colour there (PtdDrawingController).
class PtdDrawer : public PtdComponentBase {
public:
    // the drawing tip; its world position is where dots are placed
    Platform::Ref<Platform::Node> m_drawArea;
    // the colour of the dots it leaves
    Platform::Color m_color;
    PLATFORM_FIELDS_BASE(PtdDrawer, PtdComponentBase, m_drawArea, m_color)
};

}  // namespace Pavrel::Pretend
