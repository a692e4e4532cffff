#pragma once
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/controllers/ILayerable.h"

namespace Pavrel::Pretend {

// Gives its object a depth area for the layer controller: the object's foot is
// the bottom of that area, and the object standing lowest is drawn in front.
class PtdLayerable : public PtdComponentBase, public ILayerable {
public:
    // The base step; LayerArea = m_layerableArea.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    Platform::Rect* LayerArea() const override;
    // The owner's anchored y minus half the layer area's height (the foot line).
    float Pivot() const override;
    // The owner's node goes last among its siblings, so it is drawn over them.
    void SortLayer() override;

    Platform::Ref<Platform::Node> m_layerableArea;
    PLATFORM_FIELDS_BASE(PtdLayerable, PtdComponentBase, m_layerableArea)

private:
    Platform::Ref<Platform::Node> m_layerArea;
};

}  // namespace Pavrel::Pretend
