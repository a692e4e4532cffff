#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "tween/TweenerType.h"
#include "ui/CViewManager.h"
#include "ui/ViewComponent.h"
#include "ui/ViewNavigatorData.h"

namespace Pavrel::UI {

class IViewListener;

// The scene controller of a scene made of views: sets up its screens and
// navigators and plays the transitions between them.
class CScreenManager : public Platform::Behaviour, public Core::ISceneController {
public:
    CScreenManager();
    ~CScreenManager() override;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& /*sceneStarter*/) override {}
    void UpdateSceneController(float dt) override;
    void OnApplicationPause(bool /*isPaused*/) override {}

    // For controls that scenes bind; whether the switch happened is not reported.
    void ShowScreen(const std::string& screenId, bool flag);
    void ShowScreen(const ViewNavigatorData& navData);
    void AddScreenListener(IViewListener& listener);

    // none before InitSceneController
    CViewManager* ViewManager() const { return m_viewManager.get(); }

    Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
    // the screens and navigators, in set-up order
    std::vector<Platform::Ref<ViewComponent>> m_viewComponents;
    // several views may be shown at once
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";
    PLATFORM_FIELDS(CScreenManager, m_transitionType, m_viewComponents, m_isStackable, m_onShowTweenId,
                    m_onHideTweenId)

private:
    std::unique_ptr<CViewManager> m_viewManager;
};

}  // namespace Pavrel::UI
