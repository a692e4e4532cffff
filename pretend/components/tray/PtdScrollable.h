#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/support/Math.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/components/tray/ScrollableCell.h"
#include "ui/CScrollable.h"
#include "ui/SwipeEventData.h"

namespace Pavrel::UI {
class CGestureHandler;
}

namespace Pavrel::Pretend {

// A tray of pretend objects wider than the screen: a swipe on its background, or
// on an object still in it, scrolls it along one axis with a glide. An object
// taken out of the tray no longer scrolls it. Nothing is saved.
class PtdScrollable : public PtdComponentBase, public IUpdateableComponent {
public:
    PtdScrollable();
    ~PtdScrollable() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    void OnBeginScroll(const UI::SwipeEventData& ev);
    void OnScroll(const UI::SwipeEventData& ev);
    void OnEndScroll(const UI::SwipeEventData& ev);

    const std::vector<std::unique_ptr<ScrollableCell>>& Cells() const { return m_cells; }

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    // lowest (x) and highest (y) anchored position along the axis
    Platform::Vec2 m_limit{};
    // only the tray's own node scrolls it, not the objects in it
    bool m_isChildBlock = false;
    PLATFORM_FIELDS_BASE(PtdScrollable, PtdComponentBase, m_axis, m_limit, m_isChildBlock)

private:
    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::optional<UI::CScrollable> m_scrollable;
};

}  // namespace Pavrel::Pretend
