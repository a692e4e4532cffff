/*
 * Turns swipes into scrolling of the tray's rect. Swipes arrive from the gesture handler on the
 * tray's own node or through the cells of the objects below it, and end in the same scroller,
 * which the update step then advances. The scroller exists only when the authored limits are in
 * order, so each use tests for it first.
 */
#include "pretend/components/tray/PtdScrollable.h"

#include "platform/scene/Node.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::Pretend {

PtdScrollable::PtdScrollable() = default;
// the cells take the tray's callbacks out of the objects' lists first
PtdScrollable::~PtdScrollable() {
    for (auto& cell : m_cells) cell->RemoveListeners();
}

void PtdScrollable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners.Add(this,
                                                [this](const UI::SwipeEventData& ev) { OnBeginScroll(ev); });
    m_gestureHandler->OnSwipingListeners.Add(this, [this](const UI::SwipeEventData& ev) { OnScroll(ev); });
    m_gestureHandler->OnEndSwipeListeners.Add(this,
                                              [this](const UI::SwipeEventData& ev) { OnEndScroll(ev); });

    // The objects are collected once, here: one put under the tray later gets no cell, so its
    // swipes are not forwarded.
    if (!m_isChildBlock) {
        std::vector<PtdObject*> objects;
        GetNode().CollectBehaviours(objects, true);
        for (PtdObject* object : objects)
            // the tray's own node already reaches the tray through its handler
            if (&object->GetNode() != &GetNode())
                m_cells.push_back(std::make_unique<ScrollableCell>(*this, *object));
    }

    // Limits of (-600, 0) create the scroller, (0, -600) only reports the fault; equal values
    // pass.
    if (m_limit.x > m_limit.y)
        AuthoredFault(*this, "m_limit", "lowest above highest; the tray does not scroll");
    else
        m_scrollable.emplace(GetRect(), m_axis, m_limit);
}

void PtdScrollable::UpdateComponent(float dt) {
    // Cells are checked every tick because an object can change parent at any time.
    if (!m_isChildBlock)
        for (auto& cell : m_cells) cell->UpdateCell();
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void PtdScrollable::OnBeginScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}

void PtdScrollable::OnScroll(const UI::SwipeEventData& ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}

void PtdScrollable::OnEndScroll(const UI::SwipeEventData& /*ev*/) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

}  // namespace Pavrel::Pretend
