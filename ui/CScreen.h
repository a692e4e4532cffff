#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Fields.h"
#include "ui/IView.h"
#include "ui/ViewComponent.h"

namespace Pavrel::UI {

// One view: its node is shown while the view is, and its tween behaviours (on the
// node and below, inactive ones included) play its show and hide transitions.
class CScreen : public ViewComponent, public IView {
public:
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const UI::ViewData& ViewData() const override { return m_data; }
    // the tweens collected in Setup that still exist
    const std::vector<Tween::ITween*>& Tweens() const override;
    // the node's own active flag
    bool Visible() const override;
    void SetVisible(bool visible) override;

    UI::ViewData m_data;
    PLATFORM_FIELDS(CScreen, m_data)

private:
    IViewManager* m_viewManager = nullptr;
    // each with its life, as a node of the view may go before the view does
    std::vector<std::pair<Tween::ITween*, Platform::Life>> m_tweens;
    mutable std::vector<Tween::ITween*> m_liveTweens;
};

}  // namespace Pavrel::UI
