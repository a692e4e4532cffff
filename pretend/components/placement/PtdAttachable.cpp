/*
 * Hangs the owner into another object's area on an event and names that area again at load. The
 * two halves meet in the save data: OnReceiveEvent stores the record's event id, and ProvideData
 * searches the records for the stored id. Changing an event id in the records therefore leaves
 * earlier saves without an area.
 */
#include "pretend/components/placement/PtdAttachable.h"

#include <string>

#include "core/StringExt.h"
#include "pretend/PtdObject.h"
#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/save/SaveKeys.h"

namespace Pavrel::Pretend {

// A record without an area to hang into is left out.
void PtdAttachable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // All records are reported before any is erased, so the index in the field name is the
    // authored one. A record lacking both references gives two error lines.
    for (size_t i = 0; i < m_attachEvs.size(); ++i) {
        const std::string field = "m_attachEvs[" + std::to_string(i) + "]";
        if (!m_attachEvs[i].m_parentArea)
            AuthoredFault(*this, field + ".m_parentArea", "no area to hang into");
        if (!m_attachEvs[i].m_parent) AuthoredFault(*this, field + ".m_parent", "no object to belong to");
    }
    std::erase_if(m_attachEvs,
                  [](const AttachEv& record) { return !record.m_parentArea || !record.m_parent; });
}

bool PtdAttachable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    PtdObject* owner = Owner();
    if (!IsActive() || !owner) return false;
    for (const AttachEv& record : m_attachEvs) {
        if (!record.Matches(ev, scope, false)) continue;
        // The object parent and the node parent are separate links, and both have to change.
        owner->SetParent(record.m_parent.Get());
        if (Platform::Node* area = record.m_parentArea.Get())
            owner->RootTransform().GetNode().SetParent(area, true);
        // An object without save data is still attached, only not recorded. The collider area is
        // removed so that the save does not name two places at once.
        if (const auto& saved = owner->ObjectData()) {
            saved->RemovePair(SaveKeys::ColliderArea);
            saved->InsertPair(KVData(SaveKeys::StickToOther, record.m_eventId));
        }
        BroadcastEvent(record.m_onAttachedEv);
        return true;
    }
    return false;
}

std::optional<ParentAreaData> PtdAttachable::ProvideData(const SaveObjectData& data) {
    const PtdObject* owner = Owner();
    std::string value;
    if (!owner || !StringExt::IsEqual(data.id, owner->ObjectId()) ||
        !data.TryGetString(SaveKeys::StickToOther, value))
        return std::nullopt;
    for (const AttachEv& record : m_attachEvs)
        if (StringExt::IsEqual(record.m_eventId, value)) return ParentAreaData(record.m_parentArea);
    return std::nullopt;
}

}  // namespace Pavrel::Pretend
