#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/OrderedSet.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenerType.h"
#include "ui/IViewManager.h"

namespace Pavrel::Core {
class ISceneStarter;
}

namespace Pavrel::UI {

class IView;
class ViewComponent;

// Shows and hides the views of a scene with their show and hide tweens, one at a
// time or stacked, announcing the moments before and after to its listeners.
class CViewManager : public IViewManager {
public:
    CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                 std::string hideTweenId);

    bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
    void AddView(IView& view, bool isDefault) override;
    void AddViewListener(IViewListener& listener) override { m_viewListeners.Add(&listener); }
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // Setup on every component in order, then StartView.
    void SetupViewComponents(Core::ISceneStarter& sceneStarter,
                             const std::vector<ViewComponent*>& components);
    // Shows the default views; hides the others without telling anyone.
    void StartView();

    // A view and the life of the behaviour behind it: a view destroyed with its
    // node reads as none, so that no switch or completion reaches it.
    class ViewRef {
    public:
        explicit ViewRef(IView& view);
        IView* Get() const { return m_life.expired() ? nullptr : m_view; }

    private:
        IView* m_view;
        Platform::Life m_life;
    };

    // The views shown, last shown at the back.
    const std::vector<ViewRef>& Showings() const { return m_showings; }

private:
    IView* FindView(const std::string& viewId) const;
    bool TryShow(IView& view, bool flag);
    void ShowView(IView& view, bool flag);

    // in registration order
    std::vector<std::pair<std::string, ViewRef>> m_views;
    std::vector<ViewRef> m_showings;
    OrderedSet<IViewListener*> m_viewListeners;
    Tween::CTweenChainer m_tweener;
    bool m_isStackable;
    std::string m_showTweenId;
    std::string m_hideTweenId;
    // the tweens of one transition; kept to spare an allocation per switch
    std::vector<Tween::ITween*> m_transitionTweens;
};

}  // namespace Pavrel::UI
