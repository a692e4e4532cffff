/*
 * Switches views by id and runs their tweens around the change. SwitchView finds the view, TryShow
 * decides whether the switch may happen, and ShowView carries it out. m_showings changes at once,
 * while a view hidden with tweens stays active until the tweener reports their end. StartView goes
 * straight to ShowView, past the checks of TryShow.
 */
#include "ui/CViewManager.h"

#include "core/StringExt.h"
#include "platform/scene/Object.h"
#include "ui/IView.h"
#include "ui/IViewListener.h"
#include "ui/ViewComponent.h"

namespace Pavrel::UI {

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter& sceneStarter,
                                       const std::vector<ViewComponent*>& components) {
    for (ViewComponent* component : components)
        if (component) component->Setup(sceneStarter, *this);
    // Waits until every component is set up, since it walks the views they registered.
    StartView();
}

void CViewManager::AddView(IView& view, bool /*isDefault*/) {
    // StartView reads the view's own data
    m_views.emplace_back(view.ViewData().m_viewId, ViewRef(view));
    for (Tween::ITween* tween : view.Tweens()) tween->Setup();
}

void CViewManager::StartView() {
    for (auto& [id, ref] : m_views) {
        IView* view = ref.Get();
        if (!view) continue;
        if (view->ViewData().m_isDefault)
            ShowView(*view, true);
        else
            view->SetVisible(false);
    }
}

// The first entry with the id decides; if its view is gone the result is none, even when a later
// entry shares the id.
IView* CViewManager::FindView(const std::string& viewId) const {
    for (const auto& [id, ref] : m_views)
        if (id == viewId) return ref.Get();
    return nullptr;
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = FindView(viewId);
    return view && TryShow(*view, flag);
}

bool CViewManager::TryShow(IView& view, bool flag) {
    if (view.Visible() == flag) return false;
    // Unless stackable, a switch during a transition is refused, not queued; the caller gets
    // false.
    if (m_tweener.IsPlaying() && !m_isStackable) return false;
    if (flag && !m_isStackable && !m_showings.empty()) {
        // Hiding the top also takes it off m_showings, and an entry whose view is gone is just
        // dropped. With only A shown, switching to B leaves B alone in the list.
        if (IView* top = m_showings.back().Get())
            ShowView(*top, false);
        else
            m_showings.pop_back();
    }
    ShowView(view, flag);
    return true;
}

void CViewManager::ShowView(IView& view, bool flag) {
    const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
    m_transitionTweens.clear();
    for (Tween::ITween* tween : view.Tweens())
        if (StringExt::IsEqual(tween->TweenId(), tweenId)) m_transitionTweens.push_back(tween);

    if (m_transitionTweens.empty()) {
        // Without a matching tween the view changes at once and the listeners are told nothing.
        view.SetVisible(flag);
    } else {
        if (flag) view.SetVisible(true);
        // Copied for the completion, which announces the id even if the view has been destroyed by
        // then.
        const std::string id = view.ViewData().m_viewId;
        OnSwitchedView(id, flag ? ViewState::WillAppear : ViewState::WillDisappear);
        m_tweener.PlayOnly(m_transitionTweens, [this, ref = ViewRef(view), id, flag] {
            OnSwitchedView(id, flag ? ViewState::DidAppear : ViewState::DidDisappear);
            if (IView* shown = ref.Get(); shown && !flag) shown->SetVisible(false);
        });
    }
    if (flag)
        m_showings.emplace_back(view);
    else if (!m_showings.empty())
        // the top goes, whichever view it is
        m_showings.pop_back();
}

void CViewManager::AddViewListener(IViewListener& listener) {
    m_viewListeners.Add(LiveRef<IViewListener>(listener));
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    for (const auto& ref : m_viewListeners)
        if (IViewListener* listener = ref.Get()) listener->OnChangeVisibility(viewId, state);
}

}  // namespace Pavrel::UI
