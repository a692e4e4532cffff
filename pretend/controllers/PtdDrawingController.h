#pragma once
#include "core/OrderedSet.h"
#include "platform/scene/Object.h"
#include "pretend/IComponentController.h"
#include "pretend/controllers/PtdCanvas.h"
#include "pretend/controllers/PtdDrawer.h"

namespace Pavrel::Pretend {

// Paints with a dragged tool: while an object with a drawer is dragged, every
// frame leaves one dot on each canvas its tip lies over.
class PtdDrawingController final : public IComponentController {
public:
    PtdDrawingController() = default;

    // The dragged object's first drawer, or none.
    void BeginInteraction(PtdObject& obj) override;
    // Any drag that ends stops the drawing.
    void ProcessInteraction(PtdObject& /*obj*/) override { m_drawer = nullptr; }
    void RetainComponent(IComponent& comp) override;
    void OnProcessedComponent(IComponent& /*comp*/) override {}
    // The draw step.
    void UpdateController(float dt) override;
    void OnStartGame() override {}
    void OnExitGame() override {}

    const OrderedSet<Platform::Ref<PtdCanvas>>& Canvases() const { return m_canvases; }
    // the drawer being dragged; none when no drag with a drawer is under way
    PtdDrawer* Drawer() const { return m_drawer.Get(); }

private:
    // in the order retained
    OrderedSet<Platform::Ref<PtdCanvas>> m_canvases;
    Platform::Ref<PtdDrawer> m_drawer;
};

}  // namespace Pavrel::Pretend
