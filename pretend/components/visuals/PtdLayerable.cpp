/*
 * Tells a layer controller how low an object stands and brings the object to the front on request.
 * Each such request puts the object over its siblings, so among siblings the one asked last ends
 * on top.
 */
#include "pretend/components/visuals/PtdLayerable.h"

#include "platform/scene/Rect.h"
#include "platform/support/Log.h"
#include "pretend/PtdObject.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

void PtdLayerable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_layerArea = m_layerableArea;
    if (!m_layerArea)
        Platform::Log::Error("layerable " + GetNode().Path() +
                             " has no layer area; its foot is its anchored y");
}

Platform::Rect* PtdLayerable::LayerArea() const {
    Platform::Node* area = m_layerArea.Get();
    return area ? &area->GetRect() : nullptr;
}

// Half the height is taken off because the anchored y counts as the middle of the area: y 100 with
// an area 60 high gives 70, and without an area 100.
float PtdLayerable::Pivot() const {
    const PtdObject* owner = Owner();
    const float y = RectExtensions::Y(owner ? owner->RootTransform() : GetRect());
    const Platform::Rect* area = LayerArea();
    return area ? y - RectExtensions::Height(*area) / 2.0f : y;
}

void PtdLayerable::SortLayer() {
    if (PtdObject* owner = Owner()) owner->GetNode().SetAsLastSibling();
}

}  // namespace Pavrel::Pretend
