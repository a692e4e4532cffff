#pragma once
#include <vector>

#include "platform/Fields.h"
#include "ui/IView.h"
#include "ui/ViewComponent.h"

namespace Pavrel::UI {

// One view: its node is shown while the view is, and its tween behaviours (on the
// node and below, inactive ones included) play its show and hide transitions.
class CScreen : public ViewComponent, public IView {
public:
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const UI::ViewData& ViewData() const override { return m_data; }
    const std::vector<Tween::ITween*>& Tweens() const override { return m_tweens; }
    // the node's own active flag
    bool Visible() const override;
    void SetVisible(bool visible) override;

    UI::ViewData m_data;
    PLATFORM_FIELDS(CScreen, m_data)

private:
    IViewManager* m_viewManager = nullptr;
    std::vector<Tween::ITween*> m_tweens;
};

}  // namespace Pavrel::UI
