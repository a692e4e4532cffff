/*
 * Builds the view manager from the scene's fields and forwards ticks, switches and listeners to
 * it. Before InitSceneController those calls do nothing: a listener added then is dropped, not
 * kept for later.
 */
#include "ui/CScreenManager.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace Pavrel::UI {

CScreenManager::CScreenManager() = default;
CScreenManager::~CScreenManager() = default;

void CScreenManager::InitSceneController(Core::ISceneStarter& sceneStarter) {
    // The settings are passed once, so a field changed later does not alter this manager.
    m_viewManager =
        std::make_unique<CViewManager>(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
    std::vector<ViewComponent*> components;
    components.reserve(m_viewComponents.size());
    for (size_t i = 0; i < m_viewComponents.size(); ++i) {
        if (ViewComponent* component = m_viewComponents[i].Get())
            components.push_back(component);
        else
            Platform::Log::Error(GetNode().GetScene().Name() + ": " + GetNode().Path() +
                                 ": m_viewComponents[" + std::to_string(i) +
                                 "]: no view component; it is left out");
    }
    // Ends by showing the default views, so a listener added after this call misses a WillAppear
    // announced for them here.
    m_viewManager->SetupViewComponents(sceneStarter, components);
}

void CScreenManager::UpdateSceneController(float dt) {
    if (m_viewManager) m_viewManager->UpdateViewManager(dt);
}

void CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    if (m_viewManager) m_viewManager->SwitchView(screenId, flag);
}

void CScreenManager::ShowScreen(const ViewNavigatorData& navData) {
    ShowScreen(navData.m_viewId, navData.m_flag);
}

void CScreenManager::AddScreenListener(IViewListener& listener) {
    if (m_viewManager) m_viewManager->AddViewListener(listener);
}

}  // namespace Pavrel::UI
