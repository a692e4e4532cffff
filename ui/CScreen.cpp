/*
 * Registers its node as a view with the manager and hands out the tweens below it that still
 * exist.
 */
#include "ui/CScreen.h"

#include "platform/scene/Node.h"
#include "ui/IViewManager.h"

namespace Pavrel::UI {

void CScreen::Setup(Core::ISceneStarter& /*sceneStarter*/, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    std::vector<Tween::ITween*> tweens;
    GetNode().CollectBehaviours(tweens, true);
    m_tweens.clear();
    for (Tween::ITween* tween : tweens) m_tweens.emplace_back(tween, tween->TweenLife());
    // Comes after the list is filled, as CViewManager::AddView reads Tweens() at once.
    viewManager.AddView(*this, m_data.m_isDefault);
}

const std::vector<Tween::ITween*>& CScreen::Tweens() const {
    // One shared list is refilled, so a reference from an earlier call changes too.
    m_liveTweens.clear();
    for (const auto& [tween, life] : m_tweens)
        if (!life.expired()) m_liveTweens.push_back(tween);
    return m_liveTweens;
}

bool CScreen::Visible() const { return GetNode().ActiveSelf(); }

void CScreen::SetVisible(bool visible) { GetNode().SetActive(visible); }

}  // namespace Pavrel::UI
