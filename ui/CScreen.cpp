#include "ui/CScreen.h"

#include "platform/Node.h"
#include "ui/IViewManager.h"

namespace Pavrel::UI {

void CScreen::Setup(Core::ISceneStarter& /*sceneStarter*/, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    m_tweens.clear();
    GetNode().CollectBehaviours(m_tweens, true);
    viewManager.AddView(*this, m_data.m_isDefault);
}

bool CScreen::Visible() const { return GetNode().ActiveSelf(); }

void CScreen::SetVisible(bool visible) { GetNode().SetActive(visible); }

}  // namespace Pavrel::UI
