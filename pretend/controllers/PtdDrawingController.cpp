/*
 * Links the dragged tool to the canvases it paints on. The drawer noted in BeginInteraction is
 * read by UpdateController, which does nothing without one or without its tip.
 */
#include "pretend/controllers/PtdDrawingController.h"

#include "platform/scene/Rect.h"
#include "pretend/PtdObject.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdDrawingController::RetainComponent(IComponent& comp) {
    if (auto* canvas = dynamic_cast<PtdCanvas*>(&comp)) m_canvases.Add(canvas);
}

void PtdDrawingController::BeginInteraction(PtdObject& obj) {
    m_drawer = obj.ComponentSystem().GetComponent<PtdDrawer>();
}

void PtdDrawingController::UpdateController(float /*dt*/) {
    PtdDrawer* drawer = m_drawer.Get();
    Platform::Node* tip = drawer ? drawer->m_drawArea.Get() : nullptr;
    if (!tip) return;
    const Box tipBox = RectExtensions::RectWorldPos(tip->GetRect());
    for (const Platform::Ref<PtdCanvas>& canvas : m_canvases) {
        Platform::Node* area = canvas ? canvas->m_canvasArea.Get() : nullptr;
        // The boxes decide whether to draw, the tip's position decides where. A tip held still
        // asks again each frame, and Draw skips the spot already taken.
        if (area && RectExt::Intersects(RectExtensions::RectWorldPos(area->GetRect()), tipBox))
            canvas->Draw(tip->GetRect().Position(), drawer->m_color);
    }
}

}  // namespace Pavrel::Pretend
