/*
 * Checks the drag's test area against each drop target while the finger moves, so a drop happens
 * without waiting for the release.
 */
#include "pretend/components/touch/PtdDragCol.h"

#include <string>

#include "pretend/components/touch/AuthoredFault.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Pretend {

bool PtdDragCol::CheckAuthoring() {
    for (size_t i = 0; i < m_dropTargets.size(); ++i)
        if (!m_dropTargets[i]) {
            // The first empty entry ends the check, so later ones are not reported.
            AuthoredFault(*this, "m_dropTargets[" + std::to_string(i) + "]", "names no drop target rect");
            return false;
        }
    return true;
}

void PtdDragCol::OnSwiping(const UI::SwipeEventData& ev) {
    if (m_lockSwipe) return;
    PtdDraggable::OnSwiping(ev);
    // only an object the finger is moving is dropped on a target
    const Platform::Node* check = m_checkArea.Get();
    if (!HasDragged() || !check) return;
    // Both rects are taken against the root, so nodes under different parents can be compared.
    const Box area = RectExtensions::RectAgainstRoot(check->GetRect());
    for (const Platform::Ref<Platform::Node>& target : m_dropTargets) {
        const Platform::Node* node = target.Get();
        if (!node || !RectExt::Intersects(area, RectExtensions::RectAgainstRoot(node->GetRect()))) continue;
        // Locked before the event goes out; later swipes then return at the top.
        m_lockSwipe = true;
        // An id of "drop_" and a target named "Plate" send "drop_Plate".
        BroadcastEvent(BaseSenderEv(m_successDropEv.m_senderId, m_successDropEv.m_eventId + node->Name()));
        OnEndSwipe(ev);
        return;
    }
}

}  // namespace Pavrel::Pretend
