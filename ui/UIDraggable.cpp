/*
 * Drags a node through two listeners on a gesture handler made in Awake: the swipe's start
 * reorders the node among its siblings, and each later swipe event passes its own delta on to the
 * rect.
 */
#include "ui/UIDraggable.h"

#include "platform/scene/Node.h"
#include "ui/CGestureHandler.h"
#include "util/RectExtensions.h"

namespace Pavrel::UI {

UIDraggable::UIDraggable() = default;
UIDraggable::~UIDraggable() = default;

void UIDraggable::Awake() {
    m_rect = &GetRect();
    m_gestureHandler = std::make_unique<CGestureHandler>(GetNode());
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners.Add(
        this, [this](const SwipeEventData&) { GetNode().SetAsLastSibling(); });
    m_gestureHandler->OnSwipingListeners.Add(
        this, [this](const SwipeEventData& ev) { RectExtensions::SetScaledPos(*m_rect, ev.Delta); });
}

}  // namespace Pavrel::UI
