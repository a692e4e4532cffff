/*
 * Takes images from a pool filled at initialisation and gives each the sprite named by the event
 * id. m_ready stays false when the area is missing or the pool refuses to fill, and events then
 * clone and undo nothing. A matching clone event ends the call before the undo list is read.
 */
#include "pretend/components/placement/PtdCloneable.h"

#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/events/EventMatch.h"

namespace Pavrel::Pretend {

void PtdCloneable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_pool.LoadSprites(*this, "m_spriteFolders", m_spriteFolders);
    if (!m_cloneArea) return AuthoredFault(*this, "m_cloneArea", "no area to hold the copies");
    m_ready = m_pool.Fill(*this, "m_reference", m_reference.Get(), "m_maxCount", m_maxCount, *m_cloneArea);
}

bool PtdCloneable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_ready) return false;
    if (const CloneableEv* record = FirstMatching(m_cloneEvs, ev, scope)) {
        Platform::Node* image = m_pool.Show();
        // With every copy out, the event still counts as handled, but no cloned event is sent.
        if (!image) return true;
        image->image->sprite = m_pool.Sprite(ev.m_eventId);
        // Needs the sprite set above, since the rule starts from its natural size.
        ApplySizeRule(*image, record->m_nativeSizeRatio, record->m_maxSize);
        image->SetActive(true);
        image->SetAsLastSibling();
        if (m_hasClonedEv) BroadcastEvent(m_clonedEv);
        return true;
    }
    // HideLast is tested before m_hasUndoneEv, so the copy is hidden even when there is no event
    // to send.
    for (const BaseReceiverEv& undo : m_undoEvs)
        if (undo.Matches(ev, scope, false) && m_pool.HideLast() && m_hasUndoneEv) BroadcastEvent(m_undoneEv);
    return false;
}

}  // namespace Pavrel::Pretend
