#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/support/Math.h"
#include "ui/IViewListener.h"
#include "ui/ViewComponent.h"
#include "ui/ViewNavigatorData.h"

namespace Pavrel::Audio {
class SfxManager;
}

namespace Pavrel::UI {

class CGestureHandler;

// A tappable control that switches one view, with a sound when the switch
// happens; its listener nodes are shown while that view is (being) shown.
class ScreenNavigator : public ViewComponent, public IViewListener {
public:
    ScreenNavigator();
    ~ScreenNavigator() override;

    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;

    ViewNavigatorData m_data;
    // nodes shown while the navigator's view is (being) shown
    std::vector<Platform::Ref<Platform::Node>> m_listeners;
    PLATFORM_FIELDS(ScreenNavigator, m_data, m_listeners)

private:
    void OnTap(Platform::Vec2 pos);

    IViewManager* m_viewManager = nullptr;
    std::unique_ptr<CGestureHandler> m_tapHandler;
    Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Pavrel::UI
