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
    void AddViewListener(IViewListener& listener) override;
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // Setup on every component in order, then StartView.
    void SetupViewComponents(Core::ISceneStarter& sceneStarter,
                             const std::vector<ViewComponent*>& components);
    // Shows the default views; hides the others without telling anyone.
    void StartView();

    // A view or listener and the life of the behaviour behind it: one destroyed
    // with its node reads as none, so that no switch, completion or notice reaches it.
    template <class T>
    class LiveRef {
    public:
        explicit LiveRef(T& target) : m_target(&target) {
            // one that is no engine object lives as long as the manager
            const auto* object = dynamic_cast<const Platform::Object*>(&target);
            m_life = object ? object->LifeToken() : Platform::Life::Forever();
        }
        T* Get() const { return m_life.expired() ? nullptr : m_target; }
        bool operator==(const LiveRef& other) const { return m_target == other.m_target; }

    private:
        T* m_target;
        Platform::Life m_life;
    };
    using ViewRef = LiveRef<IView>;

    // The views shown, last shown at the back.
    const std::vector<ViewRef>& Showings() const { return m_showings; }

private:
    IView* FindView(const std::string& viewId) const;
    bool TryShow(IView& view, bool flag);
    void ShowView(IView& view, bool flag);

    // in registration order
    std::vector<std::pair<std::string, ViewRef>> m_views;
    std::vector<ViewRef> m_showings;
    OrderedSet<LiveRef<IViewListener>> m_viewListeners;
    Tween::CTweenChainer m_tweener;
    bool m_isStackable;
    std::string m_showTweenId;
    std::string m_hideTweenId;
    // the tweens of one transition; kept to spare an allocation per switch
    std::vector<Tween::ITween*> m_transitionTweens;
};

}  // namespace Pavrel::UI
