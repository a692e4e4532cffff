/*
 * Hands out the first free item on a matching event and polls the released ones for the destroyed
 * flag, which sends them back to the free ones. The owner's saved data mirrors this state as a
 * list of object ids under one key: ReleaseItem adds an id, UpdateComponent removes it and
 * OnLoaded replays the list.
 */
#include "pretend/components/placement/PtdPoolable.h"

#include <algorithm>

#include "core/StringExt.h"
#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

std::string PtdPoolable::ReleaseKey() const { return SaveKeys::PoolableRelease + ComponentId(); }

void PtdPoolable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].m_item)
            AuthoredFault(*this, "m_items[" + std::to_string(i) + "].m_item", "names no object");
    // Erased only after the loop above, so that the reported indices match the authored list.
    std::erase_if(m_items, [](const PoolItemData& item) { return !item.m_item; });
    if (m_items.empty()) AuthoredFault(*this, "m_items", "the pool has no objects to hand out");
    for (PoolItemData& item : m_items) {
        item.InitPoolItem();
        item.m_item->GetNode().SetActive(m_showOnStart);
    }
}

// Items out when the scene was left are out again, silently.
void PtdPoolable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    if (!owner || !owner->ObjectData()) return;
    for (const std::string& id : owner->ObjectData()->GetStrings(ReleaseKey()))
        for (PoolItemData& item : m_items)
            if (!item.IsReleased && item.m_item && StringExt::IsEqual(item.m_item->ObjectId(), id))
                item.Release();
}

bool PtdPoolable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // A pool without items stops here, so an event sends the run-out event only for a pool whose
    // items are all out.
    if (!IsActive() || m_items.empty()) return false;
    if (!std::any_of(m_poolEvs.begin(), m_poolEvs.end(),
                     [&](const PoolableEv& record) { return record.Matches(ev, scope, false); }))
        return false;
    ReleaseItem();
    // True means that a record matched, even if no item was left to hand out.
    return true;
}

// The run-out event goes out when a request finds every item handed out.
void PtdPoolable::ReleaseItem() {
    // The search starts at the front, so a returned item goes out before later ones: with items 0
    // and 1 out and 0 back again, the next is 0, not 2.
    const auto next = std::find_if(m_items.begin(), m_items.end(),
                                   [](const PoolItemData& item) { return !item.IsReleased; });
    if (next == m_items.end()) {
        if (m_hasRunOutEv) BroadcastEvent(m_runOutEv);
        return;
    }
    next->Release();
    BroadcastEvent(next->m_onReleaseEv);
    PtdObject* owner = Owner();
    if (owner && owner->ObjectData() && next->m_item)
        owner->ObjectData()->AddPairWithValue(ReleaseKey(), next->m_item->ObjectId());
}

void PtdPoolable::UpdateComponent(float /*dt*/) {
    for (PoolItemData& item : m_items) {
        PtdObject* object = item.m_item.Get();
        if (!object || !object->IsDestroyed || !item.IsReleased) continue;
        // Cleared so that the next update does not take the same destruction for a new one.
        object->IsDestroyed = false;
        item.Retain(m_showOnStart);
        if (PtdObject* owner = Owner(); owner && owner->ObjectData())
            owner->ObjectData()->RemovePairWithValue(ReleaseKey(), object->ObjectId());
        if (m_hasRetainEv) BroadcastEvent(m_retainEv);
    }
}

}  // namespace Pavrel::Pretend
