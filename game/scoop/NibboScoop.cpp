/*
 * Alternates between loading and pouring as the scoop is dragged, by testing its bowl against the
 * tubs or the pour area on each swipe event. m_isScooping selects which test runs, and m_counter
 * counts finished pours and ends both at m_maxCount.
 */
#include "game/scoop/NibboScoop.h"

#include "platform/scene/Node.h"
#include "util/RectExt.h"
#include "util/RectExtensions.h"

namespace Pavrel::Game {

void NibboScoop::OnStartGame() {
    PtdDraggable::OnStartGame();
    // Puts the single tub in the list, so OnSwiping has one loop for both setups.
    if (!m_useMultipleScoopArea) m_scoopAreas = {m_scoopArea};
}

void NibboScoop::OnSwiping(const UI::SwipeEventData& ev) {
    PtdDraggable::OnSwiping(ev);
    if (m_counter >= m_maxCount) return;
    if (m_isScooping) {
        if (!Touches(m_pourArea.Get())) return;
        m_isScooping = false;
        // The counter still holds the earlier pours, so the first pour sends 1, the same number
        // its loading sent.
        SendWith(m_pourEv, std::to_string(m_counter + 1));
        ++m_counter;
        if (m_counter >= m_maxCount) BroadcastEvent(m_doneEv);
        return;
    }
    for (const auto& ref : m_scoopAreas) {
        const Platform::Node* area = ref.Get();
        if (!Touches(area)) continue;
        m_isScooping = true;
        SendWith(m_scoopEv, std::to_string(m_counter + 1));
        SendWith(m_scoopTargetNameEv, area->Name());
    }
}

void NibboScoop::OnEndSwipe(const UI::SwipeEventData& ev) {
    PtdDraggable::OnEndSwipe(ev);
    BroadcastEvent(m_endDragEv);
}

bool NibboScoop::Touches(const Platform::Node* area) const {
    const Platform::Node* mine = m_myArea.Get();
    // Both rects are taken against the root, so nodes under different parents can be compared. A
    // missing node counts as not touching.
    return mine && area &&
           RectExt::Intersects(RectExtensions::RectAgainstRoot(mine->GetRect()),
                               RectExtensions::RectAgainstRoot(area->GetRect()));
}

void NibboScoop::SendWith(const Pretend::BaseSenderEv& templateEv, const std::string& suffix) {
    BroadcastEvent(Pretend::BaseSenderEv(templateEv.m_senderId, templateEv.m_eventId + suffix));
}

}  // namespace Pavrel::Game
