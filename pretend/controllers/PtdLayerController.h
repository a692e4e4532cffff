#pragma once
#include <vector>

#include "core/InterfaceRef.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "pretend/IComponentController.h"
#include "pretend/controllers/ILayerable.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

// Keeps free-standing layered objects in depth order: the lower an object
// stands, the further in front it is drawn. Sorts once at game start and then
// once for every reported component whose object is free-standing and at rest.
class PtdLayerController final : public IComponentController {
public:
    // `layerGroup`: the rect free-standing layered objects are hung under; none
    // leaves them where the scene put them.
    explicit PtdLayerController(Platform::Rect* layerGroup);

    void BeginInteraction(PtdObject& /*obj*/) override {}
    void ProcessInteraction(PtdObject& /*obj*/) override {}
    void RetainComponent(IComponent& comp) override;
    // A later report replaces an earlier one not yet handled.
    void OnProcessedComponent(IComponent& comp) override;
    // The re-layer step for the pending component, once its object is at rest.
    void UpdateController(float dt) override;
    // Hangs the free-standing layered objects under the layer group, then sorts.
    void OnStartGame() override;
    void OnExitGame() override {}

    // Sorts by pivot, then brings the free-standing objects forward from the
    // back, so the one standing lowest ends in front.
    void SortExisting();

    const std::vector<InterfaceRef<ILayerable>>& Layerables() const { return m_layerables; }

private:
    // Under the layer group, local position values kept.
    void HangUnderGroup(PtdObject& owner);

    Platform::Ref<Platform::Node> m_layerGroup;
    // re-ordered by each sort
    std::vector<InterfaceRef<ILayerable>> m_layerables;
    // reported processed and not yet handled
    InterfaceRef<IComponent> m_processedComponent;
};

}  // namespace Pavrel::Pretend
