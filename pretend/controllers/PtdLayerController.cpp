#include "pretend/controllers/PtdLayerController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Rect.h"
#include "pretend/ComponentRef.h"
#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {
namespace {

// A pivot that is not a number sorts behind everything instead of breaking the order.
float SortKey(const InterfaceRef<ILayerable>& layerable) {
    const float pivot = layerable->Pivot();
    return std::isnan(pivot) ? std::numeric_limits<float>::infinity() : pivot;
}

}  // namespace

PtdLayerController::PtdLayerController(Platform::Rect* layerGroup)
    : m_layerGroup(layerGroup ? &layerGroup->GetNode() : nullptr) {}

void PtdLayerController::RetainComponent(IComponent& comp) {
    if (InterfaceRef<ILayerable> layerable = ComponentRef<ILayerable>(comp))
        m_layerables.push_back(layerable);
}

void PtdLayerController::OnProcessedComponent(IComponent& comp) {
    m_processedComponent = ComponentRef<IComponent>(comp);
}

void PtdLayerController::OnStartGame() {
    for (const InterfaceRef<ILayerable>& layerable : m_layerables) {
        PtdObject* owner = layerable ? layerable->Owner() : nullptr;
        if (owner && !owner->Parent()) HangUnderGroup(*owner);
    }
    SortExisting();
}

void PtdLayerController::UpdateController(float /*dt*/) {
    PtdObject* owner = m_processedComponent ? m_processedComponent->Owner() : nullptr;
    // Waits while something still moves the object.
    if (!owner || owner->IsInAction) return;
    if (owner->ComponentSystem().GetComponent<ILayerable>() && !owner->Parent()) {
        HangUnderGroup(*owner);
        SortExisting();
    }
    m_processedComponent = {};
}

void PtdLayerController::SortExisting() {
    std::erase_if(m_layerables, [](const InterfaceRef<ILayerable>& l) { return !l; });
    std::stable_sort(m_layerables.begin(), m_layerables.end(),
                     [](const auto& a, const auto& b) { return SortKey(a) < SortKey(b); });
    // The last call takes the front place: walk from the back so the smallest
    // pivot is brought forward last.
    for (auto it = m_layerables.rbegin(); it != m_layerables.rend(); ++it) {
        PtdObject* owner = (*it)->Owner();
        if (owner && !owner->Parent()) (*it)->SortLayer();
    }
}

void PtdLayerController::HangUnderGroup(PtdObject& owner) {
    if (Platform::Node* group = m_layerGroup.Get()) owner.RootTransform().GetNode().SetParent(group, false);
}

}  // namespace Pavrel::Pretend
